// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/comedi/comedi_driver.h"

#include <comedilib.h>

#include <climits>
#include <cmath>
#include <ostream>

#include "joystick/drivers/dl_library.h"

namespace tavrel {
namespace {

// Voltages for an analog joystick come from a measurement board here, through a table of comedilib
// functions that is filled once and shared by the drivers. The constructor opens the board and
// stores the subdevice, range and scaling of channels 0 to 2, so that a read needs only one sample
// and its conversion. A failure leaves its text in m_openError or m_readError, and the status
// tells ReportStatus which of the two to print. A report therefore belongs right after its read.
struct ComediApi {
  decltype(&comedi_open) open = nullptr;
  decltype(&comedi_close) close = nullptr;
  decltype(&comedi_find_subdevice_by_type) findSubdevice = nullptr;
  decltype(&comedi_find_range) findRange = nullptr;
  decltype(&comedi_get_range) getRange = nullptr;
  decltype(&comedi_get_maxdata) getMaxdata = nullptr;
  decltype(&comedi_data_read) dataRead = nullptr;
  decltype(&comedi_to_phys) toPhys = nullptr;
  decltype(&comedi_errno) errnum = nullptr;
  decltype(&comedi_strerror) strerror = nullptr;
  decltype(&comedi_set_global_oor_behavior) setOutOfRange = nullptr;
  bool loaded = false;
  std::string error;
};

// The static is built on the first call, and later calls get the same table. A failed load is kept
// as well and is not tried again during the run.
const ComediApi& Comedi() {
  static const ComediApi api = [] {
    ComediApi a;
    DlLibrary lib("libcomedi.so.0");
    lib.Load(a.open, "comedi_open");
    lib.Load(a.close, "comedi_close");
    lib.Load(a.findSubdevice, "comedi_find_subdevice_by_type");
    lib.Load(a.findRange, "comedi_find_range");
    lib.Load(a.getRange, "comedi_get_range");
    lib.Load(a.getMaxdata, "comedi_get_maxdata");
    lib.Load(a.dataRead, "comedi_data_read");
    lib.Load(a.toPhys, "comedi_to_phys");
    lib.Load(a.errnum, "comedi_errno");
    lib.Load(a.strerror, "comedi_strerror");
    lib.Load(a.setOutOfRange, "comedi_set_global_oor_behavior");
    // One missing function is enough to make this false, so callers check `loaded` once and not
    // each pointer.
    a.loaded = lib.Loaded();
    if (!a.loaded) {
      a.error = "comedilib cannot be loaded: " + lib.Error() + " (install the libcomedi0 package)";
    } else {
      // A reading at either end of the range is a voltage, not NaN.
      a.setOutOfRange(COMEDI_OOR_NUMBER);
    }
    return a;
  }();
  return api;
}

// Needs a loaded library, since the pointers are null otherwise. Call it straight after the
// failing call, before another one can change the error number.
std::string LibraryMessage() {
  const char* why = Comedi().strerror(Comedi().errnum());
  return why ? why : "unknown error";
}

}  // namespace

ComediDriver::ComediDriver(const std::string& device, std::ostream& errors)
    : m_device(device), m_report(errors) {
  const ComediApi& c = Comedi();
  if (!c.loaded) {
    m_openError = c.error;
    return;
  }
  comedi_t* board = c.open(m_device.c_str());
  if (!board) {
    m_openError = "the board " + m_device + " cannot be opened: " + LibraryMessage();
    return;
  }
  // Stored before the remaining checks, so the destructor closes the board even when one of them
  // returns early.
  m_board = board;
  m_subdevice = c.findSubdevice(board, COMEDI_SUBD_AI, 0);
  if (m_subdevice < 0) {
    m_openError = "the board " + m_device + " has no analog input";
    return;
  }
  for (unsigned channel = 0; channel < 3; ++channel) {
    // The range may be wider than asked: one of -10 to 10 V also holds 0 to 5 V.
    m_range[channel] = c.findRange(board, static_cast<unsigned>(m_subdevice), channel, UNIT_volt,
                                   0.0, 5.0);
    if (m_range[channel] < 0) {
      m_openError = "channel " + std::to_string(channel) + " of " + m_device +
                    " has no range that holds 0 to 5 V";
      return;
    }
    // The highest raw sample value, 4095 on a 12-bit board; toPhys needs it to scale a sample.
    m_maxdata[channel] = c.getMaxdata(board, static_cast<unsigned>(m_subdevice), channel);
    m_rangeInfo[channel] = c.getRange(board, static_cast<unsigned>(m_subdevice), channel,
                                      static_cast<unsigned>(m_range[channel]));
  }
  // Set only when all three channels have a range. If channel 2 has none, channels 0 and 1 cannot
  // be read either.
  m_ready = true;
}

ComediDriver::~ComediDriver() {
  // A board can only be set if the library was loaded, so `close` is not null here.
  if (m_board) Comedi().close(static_cast<comedi_t*>(m_board));
}

std::int16_t ComediDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                     double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  if (!m_ready) return Comedi().loaded ? kStatusNoBoard : kStatusNoLibrary;
  const ComediApi& c = Comedi();
  auto* board = static_cast<comedi_t*>(m_board);
  const auto ch = static_cast<unsigned>(channel);
  lsampl_t data = 0;
  if (c.dataRead(board, static_cast<unsigned>(m_subdevice), ch,
                 static_cast<unsigned>(m_range[ch]), AREF_GROUND, &data) < 0) {
    // Error 5 is returned as 5, while 0 or 40000 becomes 32767.
    const int number = c.errnum();
    m_readError = LibraryMessage();
    // Never 0, which would mean success; and it must fit the status.
    return static_cast<std::int16_t>(number > 0 && number <= SHRT_MAX ? number : SHRT_MAX);
  }
  auto* range = static_cast<comedi_range*>(m_rangeInfo[ch]);
  const double v = range ? c.toPhys(data, range, m_maxdata[ch]) : NAN;
  // The poller is safe with any double, but a NaN (no range information)
  // reads as the rest of that channel.
  volts = std::isfinite(v) ? v : 0.0;
  return 0;
}

std::int16_t ComediDriver::ReportStatus(std::int16_t status, const char*, std::uint16_t) {
  if (status == 0) return 0;
  return m_report.Failed(status == kStatusNoLibrary || status == kStatusNoBoard, m_device,
                         m_openError, m_readError);
}

}  // namespace tavrel
