// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "joystick/tick_stats.h"

namespace tavrel {
namespace {

TEST(TickStats, RateAndIntervalsOfARunWithOneLateTick) {
  TickStats s;
  EXPECT_EQ(s.IntervalMs(0.5), 0.0);
  std::int64_t t = 1'000'000'000;
  s.Tick(t);
  // 199 intervals of 5 ms, one of 25 ms: 200 intervals over 1.02 s.
  for (int i = 0; i < 200; ++i) s.Tick(t += (i == 100 ? 25'000'000 : 5'000'000));
  EXPECT_EQ(s.Ticks(), 201u);
  EXPECT_NEAR(s.Seconds(), 1.02, 1e-9);
  EXPECT_NEAR(s.TicksPerSecond(), 200 / 1.02, 1e-6);
  EXPECT_NEAR(s.IntervalMs(0.5), 5.005, 1e-9);
  EXPECT_NEAR(s.IntervalMs(0.99), 5.005, 1e-9);
  EXPECT_NEAR(s.IntervalMs(1.0), 25.005, 1e-9);
  EXPECT_EQ(s.MaxIntervalMs(), 25.0);
  EXPECT_EQ(s.Summary(),
            "201 ticks in 1.0 s, 196.1 per second; interval median 5.00 ms, 99th percentile 5.00 ms, "
            "max 25.00 ms");
}

TEST(TickStats, AnIntervalBeyondTheBinsIsKeptAsTheMaximum) {
  TickStats s;
  s.Tick(0);
  s.Tick(3'000'000'000);  // a stall of 3 s
  s.Tick(2'000'000'000);  // and a clock that went back counts as 0
  EXPECT_EQ(s.MaxIntervalMs(), 3000.0);
  EXPECT_EQ(s.IntervalMs(1.0), 3000.0);
  EXPECT_NEAR(s.IntervalMs(0.0), 0.005, 1e-9);
}

}  // namespace
}  // namespace tavrel
