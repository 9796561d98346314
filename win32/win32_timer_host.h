// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The poller's timer on Windows at a true 200 Hz: SetTimer runs at the
// system tick (about 64 Hz, 100 Hz under Wine), so a thread of ours waits on
// a high-resolution waitable timer and posts each tick to a message-only
// window. The ticks therefore run on the thread that made the host, from
// whatever message loop is running there: the window's own, or the nested
// one of a dialog or a message box.
#pragma once

#include <windows.h>

#include <atomic>
#include <map>
#include <thread>

#include "joystick/tick_stats.h"
#include "joystick/timer_host.h"

namespace tavrel {

class Win32TimerHost : public TimerHost {
 public:
  static constexpr UINT kTickMessage = WM_APP + 1;

  Win32TimerHost();
  ~Win32TimerHost() override;
  Win32TimerHost(const Win32TimerHost&) = delete;
  Win32TimerHost& operator=(const Win32TimerHost&) = delete;

  bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) override;
  void StopTimer(int id) override;
  // Windows gives no descriptor to wait for: a pause with an fd is refused.
  bool PauseTimer(int id, int fd, std::uint32_t ticks) override;
  void ResumeTimer(int id) override;
  bool IsRunning(int id) const { return m_timers.count(id) != 0; }
  // Every tick is also counted there, on the monotonic clock.
  void SetStats(TickStats* stats) { m_stats = stats; }
  // Whether the waitable timers are the high-resolution kind (Windows 10
  // 1803 and later); otherwise the system's timer resolution is raised to
  // 1 ms for them.
  bool HighResolution() const { return m_highResolution; }

 private:
  struct Timer {
    TimerCallback callback = nullptr;
    HANDLE stop = nullptr;
    HANDLE timer = nullptr;  // the thread's, closed by it
    // The grid the ticks fall on: the performance counter at the start,
    // and a period, in its counts.
    LONGLONG origin = 0;
    LONGLONG period = 0;
    LONGLONG frequency = 1;
    std::uint32_t periodMs = 0;
    LONGLONG last = 0;  // the grid's index of the last tick
    bool paused = false;
    std::atomic<bool> pending{false};  // a tick is posted and not yet run
    std::thread thread;
  };
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  void Tick(int id);
  // Sets the waitable timer going from the grid's tick `index`.
  static bool Arm(Timer& t, LONGLONG index);

  HWND m_window = nullptr;
  LONGLONG m_frequency = 1;  // of the performance counter
  std::map<int, std::unique_ptr<Timer>> m_timers;
  TickStats* m_stats = nullptr;
  bool m_highResolution = false;
  bool m_raisedResolution = false;
};

}  // namespace tavrel
