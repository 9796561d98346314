#include <gtest/gtest.h>

#include <cstdio>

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

}  // namespace
}  // namespace tavrel
