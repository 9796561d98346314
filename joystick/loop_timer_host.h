// A timer host without a window: the headless program's event loop.
#pragma once

#include <cstdint>
#include <functional>

#include "joystick/clock.h"
#include "joystick/tick_stats.h"
#include "joystick/timer_host.h"

namespace tavrel {

class LoopTimerHost : public TimerHost {
 public:
  // Simulated time: before each tick `clock` moves on by one period, and no
  // tick waits for the wall clock.
  explicit LoopTimerHost(ManualClock& clock) : m_simulated(&clock) {}
  // Real time: ticks follow the monotonic clock at a fixed rate.
  LoopTimerHost() = default;

  // One timer at a time.
  bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) override;
  void StopTimer(int id) override;
  bool Running() const { return m_callback != nullptr; }
  // Every tick is also counted there, on the clock the loop runs on.
  void SetStats(TickStats* stats) { m_stats = stats; }

  // Ticks until the timer stops, or until `keepGoing` (asked after every
  // tick) says no. Returns the number of ticks.
  std::uint64_t Run(const std::function<bool()>& keepGoing = {});

 private:
  ManualClock* m_simulated = nullptr;
  int m_id = 0;
  std::uint32_t m_periodMs = 0;
  TimerCallback m_callback = nullptr;
  TickStats* m_stats = nullptr;
};

}  // namespace tavrel
