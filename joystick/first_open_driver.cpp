// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/first_open_driver.h"

#include <ostream>

#include "joystick/stick_volts.h"

namespace tavrel {

// Passes reads, status reports and change queries on to one route, picked by index at construction
// and picked again only in Reopen. While none is picked, the driver answers by itself with volts
// at rest, a failing status and one combined report. The status from ReadVolts goes to
// ReportStatus, and after a failure Reopen comes before further reads.
FirstOpenDriver::FirstOpenDriver(std::vector<Route> routes, std::ostream& reports,
                                 bool reconnecting)
    : m_routes(std::move(routes)), m_reports(reports), m_reconnecting(reconnecting),
      m_current(m_routes.size()) {
  Choose();
}

void FirstOpenDriver::Choose() {
  // One past the last index means no route; IsOpen and Current rely on it.
  m_current = m_routes.size();
  for (std::size_t i = 0; i < m_routes.size(); ++i) {
    if (m_routes[i].isOpen()) {
      m_current = i;
      return;
    }
  }
}

AcquisitionDriver* FirstOpenDriver::Current() const {
  return IsOpen() ? m_routes[m_current].driver.get() : nullptr;
}

// When every attempt fails, m_current keeps its value, so a route picked earlier goes on reporting
// the loss itself.
bool FirstOpenDriver::Reopen() {
  // The route that had it first: the same stick back where it was.
  if (IsOpen() && m_routes[m_current].reopen()) {
    m_reported = false;
    return true;
  }
  // If route 1 was current and fails above, a stick found on route 0 moves the index to 0.
  for (std::size_t i = 0; i < m_routes.size(); ++i) {
    if (m_routes[i].reopen()) {
      m_current = i;
      m_reported = false;
      return true;
    }
  }
  return false;
}

std::int16_t FirstOpenDriver::ReadVolts(std::uint16_t device, std::int16_t channel,
                                        std::uint16_t gain, double& volts) {
  if (AcquisitionDriver* d = Current()) return d->ReadVolts(device, channel, gain, volts);
  // As a lost stick reads: at rest, so the tick that fails types nothing.
  volts = channel == 0 ? AxisToVoltsX(0) : channel == 1 ? AxisToVoltsY(0) : SwitchVolts(false);
  return kStatusNoJoystick;
}

std::int16_t FirstOpenDriver::ReportStatus(std::int16_t status, const char* function,
                                           std::uint16_t errorFlag) {
  if (AcquisitionDriver* d = Current()) return d->ReportStatus(status, function, errorFlag);
  if (status == 0) return 0;
  // A repeated failure still returns 1, since 0 means success; failed reads of channels 0 and 1
  // print one report.
  if (m_reported) return 1;
  m_reported = true;
  m_reports << "tavrel: no joystick is plugged in: "
            << (m_reconnecting ? "plug it in, and it is taken up at once"
                               : "plug it in and start the program again")
            << " (";
  for (std::size_t i = 0; i < m_routes.size(); ++i) {
    std::string why = m_routes[i].why();
    // A final full stop would clash with the semicolon or bracket that follows.
    if (why.ends_with('.')) why.pop_back();
    m_reports << (i ? "; " : "") << m_routes[i].name << ": " << why;
  }
  m_reports << ")\n";
  return 1;
}

DriverChange FirstOpenDriver::NextChange() {
  if (AcquisitionDriver* d = Current()) return d->NextChange();
  return {};
}

}  // namespace tavrel
