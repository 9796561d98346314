// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/loop_timer_host.h"

#include <algorithm>
#include <thread>

namespace tavrel {

bool LoopTimerHost::StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) {
  if (m_callback || !callback || periodMs == 0) return false;
  m_id = id;
  m_periodMs = periodMs;
  m_callback = callback;
  m_skip = 0;
  return true;
}

void LoopTimerHost::StopTimer(int id) {
  if (id == m_id) m_callback = nullptr;
}

bool LoopTimerHost::PauseTimer(int id, int fd, std::uint32_t ticks) {
  if (id != m_id || !m_callback) return false;
  if (fd >= 0 && (m_simulated || !m_waiter)) return false;
  m_skip = ticks == 0 ? kForever : ticks - 1;
  m_pauseFd = fd;
  if (m_stats) m_stats->Slept();
  return true;
}

void LoopTimerHost::ResumeTimer(int id) {
  if (id == m_id) m_skip = 0;
}

bool LoopTimerHost::WaitOutPause(std::chrono::steady_clock::time_point& next,
                                 const std::function<bool()>& keepGoing) {
  using std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(m_periodMs);
  const bool limited = m_skip != kForever;
  const auto until = limited ? next + static_cast<std::int64_t>(m_skip) * period : next;
  m_skip = 0;
  for (;;) {
    const auto now = steady_clock::now();
    if (limited && now >= until) break;
    // Asked twice a second, so that Ctrl+C is heard while nothing moves.
    auto wait = std::chrono::milliseconds(500);
    if (limited) {
      wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(until - now));
    }
    if (m_pauseFd < 0) {
      std::this_thread::sleep_for(wait);
    } else if (m_waiter(m_pauseFd, wait)) {
      // News: the first tick of the grid after it.
      const auto at = steady_clock::now();
      if (at >= next) next += ((at - next) / period + 1) * period;
      return true;
    }
    if (keepGoing && !keepGoing()) return false;
  }
  next = until;
  return true;
}

std::uint64_t LoopTimerHost::Run(const std::function<bool()>& keepGoing) {
  using std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(m_periodMs);
  auto next = steady_clock::now() + period;
  std::uint64_t ticks = 0;
  while (m_callback) {
    if (m_simulated) {
      m_simulated->Advance(m_periodMs);
      if (m_skip > 0) {
        // A paused tick: no call, though the loop asks on as after one.
        if (m_skip != kForever) {
          --m_skip;
        } else if (!keepGoing) {
          break;  // nothing would ever tick again
        }
        if (keepGoing && !keepGoing()) break;
        continue;
      }
    } else {
      if (m_skip > 0 && !WaitOutPause(next, keepGoing)) break;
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
