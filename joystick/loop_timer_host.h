// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A timer host without a window: the headless program's event loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "joystick/clock.h"
#include "joystick/tick_stats.h"
#include "joystick/timer_host.h"

namespace tavrel {

class LoopTimerHost : public TimerHost {
 public:
  // Waits until `fd` is readable (true) or `timeout` has passed (false).
  using Waiter = std::function<bool(int fd, std::chrono::milliseconds timeout)>;

  // Simulated time: before each tick `clock` moves on by one period, and no
  // tick waits for the wall clock.
  explicit LoopTimerHost(ManualClock& clock) : m_simulated(&clock) {}
  // Real time: ticks follow the monotonic clock at a fixed rate.
  LoopTimerHost() = default;

  // One timer at a time.
  bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) override;
  void StopTimer(int id) override;
  // Simulated time skips the paused ticks at once, and has no fd to wait
  // for; real time waits for an fd only with a waiter.
  bool PauseTimer(int id, int fd, std::uint32_t ticks) override;
  void ResumeTimer(int id) override;
  bool Running() const { return m_callback != nullptr; }
  // Every tick is also counted there, on the clock the loop runs on.
  void SetStats(TickStats* stats) { m_stats = stats; }
  void SetWaiter(Waiter waiter) { m_waiter = std::move(waiter); }

  // Ticks until the timer stops, or until `keepGoing` (asked after every
  // tick, a paused one included, and at least twice a second while real
  // time waits) says no. Returns the number of ticks.
  std::uint64_t Run(const std::function<bool()>& keepGoing = {});

 private:
  static constexpr std::uint64_t kForever = UINT64_MAX;
  // Real time: waits out a pause; false when `keepGoing` said no.
  bool WaitOutPause(std::chrono::steady_clock::time_point& next,
                    const std::function<bool()>& keepGoing);

  ManualClock* m_simulated = nullptr;
  int m_id = 0;
  std::uint32_t m_periodMs = 0;
  TimerCallback m_callback = nullptr;
  TickStats* m_stats = nullptr;
  Waiter m_waiter;
  std::uint64_t m_skip = 0;  // paused ticks still to pass without a call
  int m_pauseFd = -1;
};

}  // namespace tavrel
