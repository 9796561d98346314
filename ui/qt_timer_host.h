// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The poller's timer on the Qt event loop: every loop that runs, nested
// modal ones included, dispatches its ticks on the main thread. A timerfd
// keeps them on a grid of the monotonic clock, so that a timer that slept
// wakes on the tick it would have had.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "joystick/tick_stats.h"
#include "joystick/timer_host.h"

class QSocketNotifier;

namespace tavrel {

class QtTimerHost : public TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;
  QtTimerHost(const QtTimerHost&) = delete;
  QtTimerHost& operator=(const QtTimerHost&) = delete;

  bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) override;
  void StopTimer(int id) override;
  bool PauseTimer(int id, int fd, std::uint32_t ticks) override;
  void ResumeTimer(int id) override;
  bool IsRunning(int id) const;
  bool IsPaused(int id) const;
  // Every tick is also counted there, on the monotonic clock.
  void SetStats(TickStats* stats) { m_stats = stats; }

 private:
  struct Timer;
  void Fire(Timer& t);
  // Arms the timerfd for the grid's tick `index`, and every period after.
  static void Arm(Timer& t, std::int64_t index);
  static void Disarm(Timer& t);

  std::map<int, std::unique_ptr<Timer>> m_timers;
  TickStats* m_stats = nullptr;
};

}  // namespace tavrel
