#include "joystick/loop_timer_host.h"

#include <chrono>
#include <thread>

namespace tavrel {

bool LoopTimerHost::StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) {
  if (m_callback || !callback || periodMs == 0) return false;
  m_id = id;
  m_periodMs = periodMs;
  m_callback = callback;
  return true;
}

void LoopTimerHost::StopTimer(int id) {
  if (id == m_id) m_callback = nullptr;
}

std::uint64_t LoopTimerHost::Run(const std::function<bool()>& keepGoing) {
  using std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(m_periodMs);
  auto next = steady_clock::now() + period;
  std::uint64_t ticks = 0;
  while (m_callback) {
    if (m_simulated) {
      m_simulated->Advance(m_periodMs);
    } else {
      std::this_thread::sleep_until(next);
      next += period;
      // Fixed rate, so a late tick is followed by a short one; after a
      // long stall start afresh instead of firing a burst.
      const auto now = steady_clock::now();
      if (now > next + 10 * period) next = now + period;
    }
    if (m_stats) {
      m_stats->Tick(m_simulated ? std::int64_t{m_simulated->TickCount()} * 1'000'000
                                : std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      steady_clock::now().time_since_epoch())
                                      .count());
    }
    m_callback();
    ++ticks;
    if (keepGoing && !keepGoing()) break;
  }
  return ticks;
}

}  // namespace tavrel
