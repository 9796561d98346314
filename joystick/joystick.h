// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The poller: every 5 ms it reads the two axes and the switch, waits out
// the settle period, smooths the axes, and reports what happened through
// its event slots, synchronously, from inside the tick.
#pragma once

#include <array>
#include <cstdint>

#include "joystick/moving_average.h"
#include "joystick/rest_finder.h"
#include "recognition/geometry.h"

namespace tavrel {

class AcquisitionDriver;
class Clock;
class TimerHost;

// Positions are hundredths of a volt; x grows right, y grows up.
using JoystickHandler = void (*)(std::int32_t x, std::int32_t y);

enum class JoystickEvent : unsigned {
  Acquired = 0,
  Error = 1,
  Tick = 2,
  Sample = 3,
  Move = 4,
  SwitchDown = 5,
  SwitchUp = 6,
};
inline constexpr unsigned kJoystickEvents = 7;
constexpr unsigned Slot(JoystickEvent e) { return static_cast<unsigned>(e); }

class CJoystick {
 public:
  static constexpr std::uint32_t kSettleMs = 2500;
  static constexpr std::uint32_t kPeriodMs = 5;
  static constexpr std::int32_t kFilterLength = 14;
  static constexpr int kTimerId = 1;
  static constexpr double kSwitchThresholdVolts = 3.0;
  static constexpr double kMoveThreshold = 23.0;

  CJoystick(AcquisitionDriver& driver, Clock& clock);
  ~CJoystick();
  CJoystick(const CJoystick&) = delete;
  CJoystick& operator=(const CJoystick&) = delete;

  // What the handlers say of a tick that reads what the last one read.
  struct Rest {
    bool quiet = false;  // it changes nothing...
    bool timed = false;  // ...before the clock count `atMs`
    std::uint32_t atMs = 0;
  };
  using RestQuery = Rest (*)();

  // 0 for an index of 7 or more, which changes nothing.
  int SetHandler(unsigned index, JoystickHandler handler);
  // Asked after a tick while the stick rests; without it a Sample handler
  // keeps the ticks going.
  void SetRestQuery(RestQuery query) { m_restQuery = query; }
  // Called once when the settle period is over but the stick still moves:
  // Acquired then waits until it rests, and brings the place it rests at.
  void SetUnsteadyHandler(void (*handler)()) { m_onUnsteady = handler; }
  // Off, a tick every period, come what may; on (the default), the timer
  // sleeps while ticks can change nothing, until the driver has news or
  // the handlers' time comes, and the ticks then go on on the same grid.
  void SetSleep(bool on) { m_sleep = on; }
  // Something outside the ticks changed what the next one may do.
  void Wake();
  bool IsAsleep() const { return m_asleep; }
  // Starts the settle period and the 5 ms timer on `window`. 0 when already
  // started (nothing changes) or when the timer could not be created.
  int Start(TimerHost& window);
  static void GetDefaultRange(Rect& range) { range = Rect{120, 455, 472, 103}; }

  static void TimerProc();
  void OnTimer();

  // For tests and the window: the state a tick leaves.
  bool IsPolling() const { return m_window != nullptr; }
  bool IsSettling() const { return m_settling != 0; }
  std::uint16_t ErrorFlag() const { return m_errorFlag; }

 private:
  int ReadPosition(Point& raw);
  int ReadSwitch(std::int16_t channel);
  // One read and its report; true when it failed (after the failure steps).
  bool Read(std::int16_t channel, double& volts);
  void Fire(JoystickEvent e, Point p) const;
  // After a tick: pause the timer when the next ones could change nothing.
  void SleepIfAtRest();

  std::array<JoystickHandler, kJoystickEvents> m_handlers{};
  RestQuery m_restQuery = nullptr;
  void (*m_onUnsteady)() = nullptr;
  RestFinder m_rest;
  bool m_toldUnsteady = false;
  bool m_sleep = true;
  bool m_asleep = false;
  std::uint16_t m_device = 1;
  std::uint16_t m_errorFlag = 0;
  std::uint16_t m_gain = 1;
  TimerHost* m_window = nullptr;
  std::uint32_t m_settleStart = 0;
  // Kept apart from m_settleStart, whose value may rightly be 0 when the
  // tick count is 0 at Start.
  std::int32_t m_settling = 0;
  std::int32_t m_switchDown = 0;
  CMovingAverage m_filterX{kFilterLength, 0};
  CMovingAverage m_filterY{kFilterLength, 0};
  AcquisitionDriver& m_driver;
  Clock& m_clock;
};

// The single poller, which the timer procedure reaches.
extern CJoystick* g_joystick;
// Where Move last fired, or the first reference; (0, 0) at program start
// and never reset by Start.
extern Point s_lastMovePoint;

}  // namespace tavrel
