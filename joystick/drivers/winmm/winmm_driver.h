// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: any joystick the system's joystick API sees (joyGetPosEx), as
// the poller's three channels, mapped as the SDL driver maps them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "joystick/driver.h"

namespace tavrel {

// The names of the joysticks the system sees, with their numbers.
std::vector<std::string> WinmmJoystickNames();

class WinmmJoystickDriver : public AcquisitionDriver {
 public:
  static constexpr std::int16_t kStatusNoJoystick = -1;
  static constexpr std::int16_t kStatusUnplugged = -2;
  static constexpr std::int16_t kStatusNoSuchChannel = -3;

  // Joystick number `index` as the system counts the ones it sees, from 0.
  // A missing one is not an error here: the first read fails and says so.
  WinmmJoystickDriver(int index, std::ostream& errors);

  // With --reconnect: the report of a lost joystick says that it is looked
  // for, and Reopen looks. True when the joystick answers again (or one has
  // been plugged in at its number); the next failure is reported again.
  void SetReconnecting(bool on) { m_reconnecting = on; }
  bool Reopen();

  // Channel 0 takes a fresh reading of the device; 1 and 2 read from it.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;

  // A position in the device's range [lo, hi] as an axis value from
  // -32768 to 32767; the middle of the range for a range of no width.
  static std::int16_t AxisValue(std::uint32_t position, std::uint32_t lo, std::uint32_t hi);

 private:
  // Takes the joystick at m_index among those the system sees now.
  bool Find();

  int m_index = 0;
  bool m_reconnecting = false;
  unsigned m_id = 0;
  bool m_found = false;
  std::string m_name;
  std::uint32_t m_min[2] = {0, 0};
  std::uint32_t m_max[2] = {65535, 65535};
  std::int16_t m_axis[2] = {0, 0};
  bool m_button = false;
  std::int16_t m_status = 0;
  std::ostream& m_errors;
  bool m_reported = false;
};

}  // namespace tavrel
