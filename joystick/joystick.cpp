// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/joystick.h"

#include <algorithm>

#include "joystick/clock.h"
#include "joystick/driver.h"
#include "joystick/timer_host.h"
#include "recognition/numeric.h"

namespace tavrel {

CJoystick* g_joystick = nullptr;
Point s_lastMovePoint{0, 0};

CJoystick::CJoystick(AcquisitionDriver& driver, Clock& clock) : m_driver(driver), m_clock(clock) {
  g_joystick = this;
}

CJoystick::~CJoystick() {
  if (m_window) m_window->StopTimer(kTimerId);
  if (g_joystick == this) g_joystick = nullptr;
}

int CJoystick::SetHandler(unsigned index, JoystickHandler handler) {
  if (index >= kJoystickEvents) return 0;
  m_handlers[index] = handler;
  return 1;
}

int CJoystick::Start(TimerHost& window) {
  if (m_window) return 0;
  m_window = &window;
  m_asleep = false;
  m_errorFlag = 0;
  // The same as Reset on the first start, when nothing has been pushed.
  m_filterX.Restart(0);
  m_filterY.Restart(0);
  m_settleStart = m_clock.TickCount();
  m_settling = 1;
  m_rest.Clear();
  m_toldUnsteady = false;
  return window.StartTimer(kTimerId, kPeriodMs, &CJoystick::TimerProc) ? 1 : 0;
}

void CJoystick::TimerProc() {
  if (g_joystick) g_joystick->OnTimer();
}

void CJoystick::Fire(JoystickEvent e, Point p) const {
  if (const JoystickHandler h = m_handlers[Slot(e)]) h(p.x, p.y);
}

void CJoystick::Wake() {
  if (!m_asleep) return;
  m_asleep = false;
  if (m_window) m_window->ResumeTimer(kTimerId);
}

void CJoystick::OnTimer() {
  m_asleep = false;
  if (!m_settling) Fire(JoystickEvent::Tick, {0, 0});

  Point raw;
  const bool read = ReadPosition(raw) != 0;

  if (m_settling) {
    const std::uint32_t now = m_clock.TickCount();
    if (read) m_rest.Push(raw, now);
    // Unsigned difference: a settle start just before the wrap still works.
    if (now - m_settleStart >= kSettleMs) {
      if (const std::optional<Point> rest = m_rest.Rest(now)) {
        m_settling = 0;
        Fire(JoystickEvent::Acquired, *rest);
      } else if (read && !m_toldUnsteady) {
        m_toldUnsteady = true;
        if (m_onUnsteady) m_onUnsteady();
      }
    }
    if (m_settling) return;
  }

  m_filterX.Push(raw.x);
  m_filterY.Push(raw.y);
  if (!m_filterX.IsFull()) return;

  const Point smoothed{TruncToInt32(m_filterX.Average()), TruncToInt32(m_filterY.Average())};

  const std::int32_t down = ReadSwitch(2);
  if (down != m_switchDown) {
    Fire(down ? JoystickEvent::SwitchDown : JoystickEvent::SwitchUp, smoothed);
    m_switchDown = down;
  }

  if (m_handlers[Slot(JoystickEvent::Move)]) {
    if (s_lastMovePoint.x == 0 && s_lastMovePoint.y == 0) {
      s_lastMovePoint = smoothed;
    } else if (Distance(smoothed, s_lastMovePoint) > kMoveThreshold) {
      Fire(JoystickEvent::Move, smoothed);
      s_lastMovePoint = smoothed;
    }
  }

  Fire(JoystickEvent::Sample, smoothed);
  if (m_sleep && m_window) SleepIfAtRest();
}

void CJoystick::SleepIfAtRest() {
  // While the reads stay as they are, the average stays, so no switch edge
  // and no move come, and each Sample is the last one again.
  if (m_handlers[Slot(JoystickEvent::Tick)] || !m_filterX.IsSteady() || !m_filterY.IsSteady()) {
    return;
  }
  Rest rest{true};
  if (m_handlers[Slot(JoystickEvent::Sample)]) {
    if (!m_restQuery) return;
    rest = m_restQuery();
    if (!rest.quiet) return;
  }
  const DriverChange change = m_driver.NextChange();
  if (change.kind == DriverChange::Kind::Poll) return;
  const std::uint32_t now = m_clock.TickCount();
  // Periods until the first tick at or after the count `at`.
  const auto ticksUntil = [now](std::uint32_t at) -> std::uint32_t {
    const std::uint32_t ahead = at - now;  // unsigned: the wrap does no harm
    if (ahead == 0 || ahead > 0x7fffffffu) return 1;
    return (ahead + kPeriodMs - 1) / kPeriodMs;
  };
  std::uint32_t ticks = 0;
  if (change.kind == DriverChange::Kind::Time && !change.never) ticks = ticksUntil(change.atMs);
  if (rest.timed) {
    const std::uint32_t t = ticksUntil(rest.atMs);
    ticks = ticks == 0 ? t : std::min(ticks, t);
  }
  if (ticks == 1) return;  // due at the next tick anyway
  const int fd = change.kind == DriverChange::Kind::Event ? change.fd : -1;
  m_asleep = m_window->PauseTimer(kTimerId, fd, ticks);
}

bool CJoystick::Read(std::int16_t channel, double& volts) {
  volts = 0.0;
  const std::int16_t status = m_driver.ReadVolts(m_device, channel, m_gain, volts);
  if (m_driver.ReportStatus(status, "AI_VRead", m_errorFlag) == 0) return false;
  // The failing tick runs on to its end; no tick follows it.
  if (m_window) {
    m_window->StopTimer(kTimerId);
    m_window = nullptr;
  }
  m_errorFlag = 1;
  return true;
}

int CJoystick::ReadPosition(Point& raw) {
  double vx = 0.0, vy = 0.0;
  const bool failedX = Read(0, vx);
  const bool failedY = Read(1, vy);
  raw = Point{TruncToInt32(vx * 100.0), TruncToInt32(vy * 100.0)};
  if (failedX || failedY) {
    Fire(JoystickEvent::Error, raw);
    return 0;
  }
  return 1;
}

int CJoystick::ReadSwitch(std::int16_t channel) {
  double volts = 0.0;
  if (Read(channel, volts)) Fire(JoystickEvent::Error, {0, 0});
  return volts > kSwitchThresholdVolts ? 1 : 0;
}

}  // namespace tavrel
