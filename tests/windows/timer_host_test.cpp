// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "joystick/tick_stats.h"
#include "win32/win32_timer_host.h"

namespace tavrel {
namespace {

int g_ticks = 0;
void CountTick() { ++g_ticks; }

// Runs the thread's messages for `ms`.
void Pump(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  MSG msg;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
}

// The rate is reported, and asserted only well above the system tick that
// SetTimer would give: Wine's timers are not Windows'.
TEST(Win32TimerHost, TicksNearTwoHundredTimesASecondOnThisThread) {
  Win32TimerHost host;
  TickStats stats;
  host.SetStats(&stats);
  g_ticks = 0;
  ASSERT_TRUE(host.StartTimer(1, 5, CountTick));
  Pump(2000);
  host.StopTimer(1);
  const int ticks = g_ticks;
  Pump(50);
  EXPECT_EQ(g_ticks, ticks) << "a tick after StopTimer";
  std::printf("timer host: %s timers; %s\n", host.HighResolution() ? "high-resolution" : "1 ms",
              stats.Summary().c_str());
  EXPECT_GT(stats.TicksPerSecond(), 120.0);
  EXPECT_LT(stats.TicksPerSecond(), 210.0);
}

// A message box's own loop dispatches the ticks too, as the Choose Number
// box and the file dialogs will.
TEST(Win32TimerHost, TicksGoOnInsideANestedModalLoop) {
  Win32TimerHost host;
  g_ticks = 0;
  ASSERT_TRUE(host.StartTimer(1, 5, CountTick));
  // Closes the box after half a second, from inside its loop.
  SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostQuitMessage(0);
  });
  MessageBoxA(nullptr, "ticks go on", "Win32TimerHost", MB_OK);
  const int inside = g_ticks;
  host.StopTimer(1);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  std::printf("timer host: %d ticks while the message box was open\n", inside);
  EXPECT_GT(inside, 40);
}

Win32TimerHost* g_host = nullptr;
std::vector<ULONGLONG> g_times;
std::uint32_t g_pauseTicks = 0;
// The 20th tick pauses the timer, as a poller at rest does.
void PauseAtTwenty() {
  g_times.push_back(GetTickCount64());
  if (g_times.size() == 20) {
    EXPECT_TRUE(g_host->PauseTimer(1, -1, g_pauseTicks));
  }
}

TEST(Win32TimerHost, APauseSleepsThatManyPeriodsOrUntilResumed) {
  Win32TimerHost host;
  g_host = &host;
  EXPECT_FALSE(host.PauseTimer(1, -1, 10)) << "no such timer";
  for (const std::uint32_t ticks : {40u, 0u}) {
    g_times.clear();
    g_pauseTicks = ticks;
    ASSERT_TRUE(host.StartTimer(1, 5, PauseAtTwenty));
    Pump(600);
    if (ticks == 0) {
      // For good, until something outside wakes it.
      EXPECT_EQ(g_times.size(), 20u);
      host.ResumeTimer(1);
      Pump(200);
    }
    host.StopTimer(1);
    ASSERT_GT(g_times.size(), 21u);
    // Wine's timers are loose: only well inside the pause is asserted.
    const ULONGLONG gap = g_times[20] - g_times[19];
    std::printf("timer host: a pause of %u periods slept %llu ms\n", ticks,
                static_cast<unsigned long long>(gap));
    if (ticks != 0) {
      EXPECT_GE(gap, 150u);
    }
  }
  ASSERT_TRUE(host.StartTimer(1, 5, CountTick));
  EXPECT_FALSE(host.PauseTimer(1, 3, 10)) << "an fd to wait for";
  host.StopTimer(1);
}

}  // namespace
}  // namespace tavrel
