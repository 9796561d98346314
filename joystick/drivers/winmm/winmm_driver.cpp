// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/winmm/winmm_driver.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <ostream>

#include "joystick/stick_volts.h"

namespace tavrel {
namespace {

// The system's numbers of the joysticks it sees now, in order.
std::vector<unsigned> PresentIds() {
  std::vector<unsigned> ids;
  const unsigned slots = joyGetNumDevs();
  for (unsigned id = 0; id < slots; ++id) {
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNALL;
    if (joyGetPosEx(id, &info) == JOYERR_NOERROR) ids.push_back(id);
  }
  return ids;
}

std::string NameOf(unsigned id) {
  JOYCAPSA caps{};
  if (joyGetDevCapsA(id, &caps, sizeof caps) != JOYERR_NOERROR) return "joystick";
  return caps.szPname;
}

}  // namespace

std::vector<std::string> WinmmJoystickNames() {
  std::vector<std::string> names;
  for (unsigned id : PresentIds()) names.push_back(NameOf(id));
  return names;
}

WinmmJoystickDriver::WinmmJoystickDriver(int index, std::ostream& errors)
    : m_index(index), m_errors(errors) {
  Find();
}

bool WinmmJoystickDriver::Find() {
  const std::vector<unsigned> ids = PresentIds();
  if (m_index < 0 || static_cast<std::size_t>(m_index) >= ids.size()) return false;
  m_id = ids[static_cast<std::size_t>(m_index)];
  m_found = true;
  m_name = NameOf(m_id);
  JOYCAPSA caps{};
  if (joyGetDevCapsA(m_id, &caps, sizeof caps) == JOYERR_NOERROR) {
    m_min[0] = caps.wXmin;
    m_max[0] = caps.wXmax;
    m_min[1] = caps.wYmin;
    m_max[1] = caps.wYmax;
  }
  return true;
}

bool WinmmJoystickDriver::Reopen() {
  JOYINFOEX info{};
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNALL;
  const bool answers = m_found && joyGetPosEx(m_id, &info) == JOYERR_NOERROR;
  if (!answers && !Find()) return false;
  m_reported = false;
  return true;
}

std::int16_t WinmmJoystickDriver::AxisValue(std::uint32_t position, std::uint32_t lo,
                                            std::uint32_t hi) {
  if (hi <= lo) return 0;
  const std::int64_t p = std::clamp<std::int64_t>(position, lo, hi) - lo;
  return static_cast<std::int16_t>(p * 65535 / (std::int64_t{hi} - lo) - 32768);
}

std::int16_t WinmmJoystickDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                            double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  if (channel == 0) {
    // A failing read leaves the rest position, so the tick that sees the
    // failure types nothing odd.
    m_axis[0] = m_axis[1] = 0;
    m_button = false;
    m_status = m_found ? 0 : kStatusNoJoystick;
    if (m_found) {
      JOYINFOEX info{};
      info.dwSize = sizeof info;
      info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
      if (joyGetPosEx(m_id, &info) == JOYERR_NOERROR) {
        m_axis[0] = AxisValue(info.dwXpos, m_min[0], m_max[0]);
        m_axis[1] = AxisValue(info.dwYpos, m_min[1], m_max[1]);
        m_button = info.dwButtons != 0;
      } else {
        m_status = kStatusUnplugged;
      }
    }
  }
  switch (channel) {
    case 0: volts = AxisToVoltsX(m_axis[0]); break;
    case 1: volts = AxisToVoltsY(m_axis[1]); break;
    default: volts = SwitchVolts(m_button); break;
  }
  return m_status;
}

std::int16_t WinmmJoystickDriver::ReportStatus(std::int16_t status, const char*, std::uint16_t) {
  if (status == 0) return 0;
  if (m_reported) return 1;
  m_reported = true;
  switch (status) {
    case kStatusNoJoystick:
      m_errors << "tavrel: Windows sees no joystick: check that it is plugged in and shows in "
                  "the game controllers of the control panel (joy.cpl)"
               << (m_reconnecting ? "; it is looked for about once a second\n" : "\n");
      break;
    case kStatusUnplugged:
      m_errors << "tavrel: the joystick '" << m_name << "' stopped answering (unplugged?); "
               << (m_reconnecting ? "plug it in again: it is looked for about once a second\n"
                                  : "plug it in and start tavrel again\n");
      break;
    default:
      m_errors << "tavrel: the joystick driver failed with status " << status << "\n";
      break;
  }
  return 1;
}

}  // namespace tavrel
