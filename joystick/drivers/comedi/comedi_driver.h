// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A measurement board through comedilib, for the analog joystick wired to
// it: channels 0, 1 and 2 of the board's analog-input subdevice (x, y and
// the switch), each in the range that holds 0 to 5 V, converted to volts by
// comedilib itself. comedilib is loaded when the driver is first used.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "joystick/driver.h"
#include "joystick/drivers/board_report.h"

namespace tavrel {

class ComediDriver : public AcquisitionDriver {
 public:
  static constexpr const char* kDefaultDevice = "/dev/comedi0";
  static constexpr std::int16_t kStatusNoLibrary = -1;
  static constexpr std::int16_t kStatusNoBoard = -2;
  static constexpr std::int16_t kStatusNoSuchChannel = -3;

  // Opens the board's device file. A board that cannot be opened is not an
  // error here: the first read fails and its report says why.
  ComediDriver(const std::string& device, std::ostream& errors);
  ~ComediDriver() override;
  ComediDriver(const ComediDriver&) = delete;
  ComediDriver& operator=(const ComediDriver&) = delete;

  bool IsOpen() const { return m_ready; }
  // What is wrong when it is not open; empty when it is.
  const std::string& OpenError() const { return m_openError; }

  // A status from comedilib's own error number on a failed read.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;

 private:
  std::string m_device;
  BoardReport m_report;
  void* m_board = nullptr;  // comedi_t
  int m_subdevice = -1;
  int m_range[3] = {-1, -1, -1};
  void* m_rangeInfo[3] = {};  // comedi_range, the library's own for the open board
  unsigned m_maxdata[3] = {0, 0, 0};
  bool m_ready = false;
  std::string m_openError;
  std::string m_readError;  // comedilib's message for the last failed read
};

}  // namespace tavrel
