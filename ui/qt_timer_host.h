// The poller's timer on the Qt event loop: every loop that runs, nested
// modal ones included, dispatches its ticks on the main thread.
#pragma once

#include <map>
#include <memory>

#include "joystick/tick_stats.h"
#include "joystick/timer_host.h"

class QTimer;

namespace tavrel {

class QtTimerHost : public TimerHost {
 public:
  QtTimerHost();
  ~QtTimerHost() override;
  QtTimerHost(const QtTimerHost&) = delete;
  QtTimerHost& operator=(const QtTimerHost&) = delete;

  bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) override;
  void StopTimer(int id) override;
  bool IsRunning(int id) const;
  // Every tick is also counted there, on the monotonic clock.
  void SetStats(TickStats* stats) { m_stats = stats; }

 private:
  std::map<int, std::unique_ptr<QTimer>> m_timers;
  TickStats* m_stats = nullptr;
};

}  // namespace tavrel
