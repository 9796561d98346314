// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/win32_timer_host.h"

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace tavrel {
namespace {

// Not in every SDK's headers yet.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

// Gives each timer a thread that waits on a waitable timer and posts a message to a hidden window;
// WindowProc hands it to Tick, which runs the callback on the thread that made the host. The timer
// map is used on that thread alone, and the workers share just the pending flag and the handles
// with it. Ticks are numbered on a grid counted from the timer's start, which lets a pause or
// resume come back in step.
const char* const kClassName = "TavrelTimerHost";

}  // namespace

Win32TimerHost::Win32TimerHost() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);  // fails harmlessly when a second host registers it again
  m_window = CreateWindowA(kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  LARGE_INTEGER frequency;
  if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0) m_frequency = frequency.QuadPart;
  // A trial timer shows whether the system accepts the flag; one that does not know it fails the
  // call.
  if (HANDLE probe = CreateWaitableTimerExA(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS)) {
    m_highResolution = true;
    CloseHandle(probe);
  }
}

// The threads post to the window, so they are stopped before it is destroyed.
Win32TimerHost::~Win32TimerHost() {
  while (!m_timers.empty()) StopTimer(m_timers.begin()->first);
  if (m_window) DestroyWindow(m_window);
  if (m_raisedResolution) timeEndPeriod(1);
}

bool Win32TimerHost::StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) {
  if (!m_window || periodMs == 0) return false;
  // Starting a running id replaces it. If a later step fails, the id is left with no timer.
  StopTimer(id);
  const DWORD flags = m_highResolution ? kHighResolutionTimer : 0;
  HANDLE timer = CreateWaitableTimerExA(nullptr, nullptr, flags, TIMER_ALL_ACCESS);
  if (!timer) return false;
  if (!m_highResolution && !m_raisedResolution) {
    timeBeginPeriod(1);
    m_raisedResolution = true;
  }
  LARGE_INTEGER due;
  // Negative means relative to now: 5 ms is -50,000.
  due.QuadPart = -static_cast<LONGLONG>(periodMs) * 10000;  // relative, in 100 ns
  if (!SetWaitableTimer(timer, &due, static_cast<LONG>(periodMs), nullptr, nullptr, FALSE)) {
    CloseHandle(timer);
    return false;
  }
  auto t = std::make_unique<Timer>();
  t->callback = callback;
  t->timer = timer;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  t->origin = now.QuadPart;
  t->frequency = m_frequency;
  t->periodMs = periodMs;
  // At 10,000,000 counts a second, 5 ms is 50,000 counts.
  t->period = m_frequency * periodMs / 1000;
  t->stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The Timer is on the heap, so this address stays good when its owner moves into the map.
  Timer* raw = t.get();
  const HWND window = m_window;
  t->thread = std::thread([raw, timer, window, id] {
    const HANDLE handles[] = {raw->stop, timer};
    // The stop event comes first in the array, so it wins when both are signalled. A failed wait
    // ends the loop too.
    while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
      // One tick waiting at a time: a busy thread gets the next, not a pile.
      if (!raw->pending.exchange(true)) PostMessageA(window, kTickMessage, static_cast<WPARAM>(id), 0);
    }
    CancelWaitableTimer(timer);
    CloseHandle(timer);
  });
  m_timers[id] = std::move(t);
  return true;
}

void Win32TimerHost::StopTimer(int id) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  // Taken out first: the callback may stop its own timer.
  std::unique_ptr<Timer> t = std::move(it->second);
  m_timers.erase(it);
  SetEvent(t->stop);
  // The thread posts and does not wait for this one, so the join cannot deadlock. The event is
  // closed after it, since the thread waits on that handle.
  t->thread.join();
  CloseHandle(t->stop);
}

// Aims at origin + index * period, then repeats every periodMs; setting the timer again replaces
// its earlier schedule. At 10 MHz, 25,000,000 counts ahead give 2 * 10,000,000 + 5,000,000 units,
// which is 2.5 s.
bool Win32TimerHost::Arm(Timer& t, LONGLONG index) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const LONGLONG ahead = std::max<LONGLONG>(0, t.origin + index * t.period - now.QuadPart);
  // In 100 ns, split so that no product overflows; a time already past
  // goes at once.
  const LONGLONG units = ahead / t.frequency * 10'000'000 + ahead % t.frequency * 10'000'000 / t.frequency;
  LARGE_INTEGER due;
  due.QuadPart = -std::max<LONGLONG>(1, units);
  return SetWaitableTimer(t.timer, &due, static_cast<LONG>(t.periodMs), nullptr, nullptr, FALSE) != 0;
}

bool Win32TimerHost::PauseTimer(int id, int fd, std::uint32_t ticks) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end() || fd >= 0) return false;
  Timer& t = *it->second;
  // With 0 ticks the timer is silent until ResumeTimer. Otherwise it wakes by itself: after tick
  // 40, a pause of 20 aims at tick 60. The paused flag is set only when this succeeds.
  if (ticks == 0 ? !CancelWaitableTimer(t.timer) : !Arm(t, t.last + ticks)) return false;
  t.paused = true;
  if (m_stats) m_stats->Slept();
  return true;
}

void Win32TimerHost::ResumeTimer(int id) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end() || !it->second->paused) return;
  Timer& t = *it->second;
  t.paused = false;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  // The next grid tick after now: 23 ms into a 5 ms grid, 23 / 5 + 1 is tick 5, due at 25 ms.
  Arm(t, (now.QuadPart - t.origin) / t.period + 1);
}

void Win32TimerHost::Tick(int id) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;  // stopped after this tick was posted
  // Cleared before the callback, so the thread can post the next tick while this one runs.
  it->second->pending = false;
  it->second->paused = false;
  // Adding half a period rounds to the nearest: with 50,000 counts a period, 124,000 is tick 2 and
  // 126,000 is tick 3.
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  // The grid's nearest tick: a late one is still that tick.
  it->second->last = (now.QuadPart - it->second->origin + it->second->period / 2) / it->second->period;
  if (m_stats) {
    m_stats->Tick(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
  }
  // Last, because the callback may stop this timer and so destroy the entry that the iterator
  // points to.
  it->second->callback();
}

LRESULT CALLBACK Win32TimerHost::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == kTickMessage) {
    // Null for messages that arrive while the window is still being created.
    if (auto* host = reinterpret_cast<Win32TimerHost*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
      host->Tick(static_cast<int>(w));
    }
    return 0;
  }
  return DefWindowProcA(window, message, w, l);
}

}  // namespace tavrel
