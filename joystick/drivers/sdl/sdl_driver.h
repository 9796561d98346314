// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any joystick that SDL2 sees, as the poller's three channels: axis 0 and
// axis 1 as voltages in the nominal range, and channel 2 at 5 V while any
// button is held, so one big switch on any input works.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "joystick/driver.h"

struct _SDL_Joystick;

namespace tavrel {

// The names of the joysticks SDL sees, in SDL's order. When SDL cannot be
// loaded or started, `error` says why and the list is empty.
std::vector<std::string> SdlJoystickNames(std::string& error);

class SdlJoystickDriver : public AcquisitionDriver {
 public:
  static constexpr std::int16_t kStatusNoJoystick = -1;
  static constexpr std::int16_t kStatusDisconnected = -2;
  static constexpr std::int16_t kStatusNoSuchChannel = -3;

  // Opens the joystick with SDL device index `index`. A missing one is not
  // an error here: the first read fails and its report says so. `errors`
  // receives the one failure report.
  SdlJoystickDriver(int index, std::ostream& errors);
  ~SdlJoystickDriver() override;
  SdlJoystickDriver(const SdlJoystickDriver&) = delete;
  SdlJoystickDriver& operator=(const SdlJoystickDriver&) = delete;

  bool IsOpen() const { return m_joystick != nullptr; }
  // After a failed read: true when the joystick is there again (re-opened
  // when it had gone), and the next failure is reported afresh. It never
  // blocks: SDL only looks at what the system already knows.
  bool Reopen();
  // The report of a lost joystick says it is being looked for, not that
  // the program must be restarted.
  void SetReconnecting(bool on) { m_reconnecting = on; }
  const std::string& Name() const { return m_name; }
  // While no joystick is open: why, in the person's words first, and
  // what SDL sees, for a developer.
  std::string Missing() const;
  std::string Seen() const;

  // Channel 0 takes a fresh snapshot of the device; 1 and 2 read from it.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;

 private:
  int m_index;
  std::ostream& m_errors;
  bool m_sdlReady = false;
  std::string m_initError;
  _SDL_Joystick* m_joystick = nullptr;
  std::string m_name;
  bool m_reported = false;
  bool m_reconnecting = false;
};

}  // namespace tavrel
