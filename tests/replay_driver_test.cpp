// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"

namespace tavrel {
namespace {

bool Parse(const std::string& text, Trace& trace, std::vector<std::string>& errors) {
  std::istringstream in(text);
  return ParseTrace(in, "t.trace", trace, errors);
}

TEST(ReplayTrace, ParsesCommentsBlanksAndOptionalStatus) {
  Trace trace;
  std::vector<std::string> errors;
  ASSERT_TRUE(Parse("# time x y switch\n"
                    "0     2.96  2.79  0.0\n"
                    "\n"
                    "   \t\n"
                    "2600  1.20  4.55  +5   # pressed\n"
                    "2800 -2.5e0 100 -100 -10\r\n",
                    trace, errors))
      << errors.front();
  ASSERT_EQ(trace.samples.size(), 3u);
  EXPECT_EQ(trace.samples[1].timeMs, 2600u);
  EXPECT_EQ(trace.samples[1].line, 5);
  EXPECT_DOUBLE_EQ(trace.samples[1].volts[2], 5.0);
  EXPECT_DOUBLE_EQ(trace.samples[2].volts[0], -2.5);
  EXPECT_EQ(trace.samples[2].status, -10);
  EXPECT_EQ(trace.samples[0].status, 0);
}

TEST(ReplayTrace, EveryMalformedLineIsNamed) {
  struct Row {
    std::string text;
    std::string error;
  } rows[] = {
      {"0 1 2\n", "t.trace:1: expected 4 or 5 fields (time_ms x_volts y_volts switch_volts "
                  "[status]), found 3"},
      {"0 1 2 3 4 5\n", "t.trace:1: expected 4 or 5 fields (time_ms x_volts y_volts switch_volts "
                        "[status]), found 6"},
      {"5 1 2 3\n", "t.trace:1: the first sample must be at time 0, not 5"},
      {"0 1 2 3\n0 1 2 3\n", "t.trace:2: time 0 does not come after 0 (times must strictly increase)"},
      {"0 1 2 3\n10 1 2 3\n9 1 2 3\n",
       "t.trace:3: time 9 does not come after 10 (times must strictly increase)"},
      {"-5 1 2 3\n", "t.trace:1: time '-5' is not a whole number of milliseconds"},
      {"1.5 1 2 3\n", "t.trace:1: time '1.5' is not a whole number of milliseconds"},
      {"0 1 2 3\n2147483648 1 2 3\n", "t.trace:2: time 2147483648 is too large (at most 2147483647 ms)"},
      {"0 1 2 3\n99999999999999999999999 1 2 3\n",
       "t.trace:2: time 99999999999999999999999 is too large (at most 2147483647 ms)"},
      {"0 2,96 2 3\n", "t.trace:1: x_volts '2,96' is not a decimal number"},
      {"0 1 abc 3\n", "t.trace:1: y_volts 'abc' is not a decimal number"},
      {"0 1 2 0x10\n", "t.trace:1: switch_volts '0x10' is not a decimal number"},
      {"0 nan 2 3\n", "t.trace:1: x_volts nan is not a finite number"},
      {"0 1 -inf 3\n", "t.trace:1: y_volts -inf is not a finite number"},
      {"0 1 2 100.001\n", "t.trace:1: switch_volts 100.001 is outside -100 to 100 V"},
      {"0 1 -1e3 3\n", "t.trace:1: y_volts -1e3 is outside -100 to 100 V"},
      {"0 1 2 3 x\n", "t.trace:1: status 'x' is not a whole number from -32768 to 32767"},
      {"0 1 2 3 40000\n", "t.trace:1: status '40000' is not a whole number from -32768 to 32767"},
      {"0 1 2 3 -\n", "t.trace:1: status '-' is not a whole number from -32768 to 32767"},
      {"# nothing\n\n", "t.trace:2: the trace holds no samples (the first line must be at time 0)"},
  };
  for (const Row& r : rows) {
    Trace trace;
    trace.name = "untouched";
    std::vector<std::string> errors;
    EXPECT_FALSE(Parse(r.text, trace, errors)) << r.text;
    EXPECT_EQ(errors, std::vector<std::string>{r.error}) << r.text;
    EXPECT_EQ(trace.name, "untouched");  // a failed parse changes nothing
  }
}

TEST(ReplayTrace, ReportsEveryBadLineNotJustTheFirst) {
  Trace trace;
  std::vector<std::string> errors;
  EXPECT_FALSE(Parse("0 1 2 3\nx 1 2 3\n5 1 2\n", trace, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("t.trace:2:", 0), 0u);
  EXPECT_EQ(errors[1].rfind("t.trace:3:", 0), 0u);
}

TEST(ReplayTrace, MissingFileSaysWhy) {
  Trace trace;
  std::vector<std::string> errors;
  EXPECT_FALSE(LoadTrace("/nonexistent/dir/t.trace", trace, errors));
  EXPECT_EQ(errors, std::vector<std::string>{
                        "/nonexistent/dir/t.trace: cannot open the trace: No such file or directory"});
}

TEST(ReplayDriver, SampleAndHoldAndFailingStatusKeepsItsVoltages) {
  Trace trace;
  std::vector<std::string> errors;
  ASSERT_TRUE(Parse("0 1 2 3\n100 4 5 6 -7\n200 7 8 9\n", trace, errors));
  ManualClock clock(50000);
  std::ostringstream report;
  ReplayDriver driver(trace, clock, 50000, report);
  struct Row {
    std::uint32_t t;
    std::int16_t channel;
    double volts;
    std::int16_t status;
  } rows[] = {
      {0, 0, 1, 0}, {99, 2, 3, 0}, {100, 1, 5, -7}, {150, 2, 6, -7},
      {200, 0, 7, 0}, {1000000, 1, 8, 0}, {5, 3, -1, ReplayDriver::kStatusNoSuchChannel},
  };
  for (const Row& r : rows) {
    clock.Set(50000 + r.t);
    double v = -1;
    EXPECT_EQ(driver.ReadVolts(1, r.channel, 1, v), r.status) << r.t;
    EXPECT_DOUBLE_EQ(v, r.volts) << r.t;
  }
  EXPECT_EQ(driver.LastTimeMs(), 200u);
}

TEST(ReplayDriver, ReporterSaysOnceWhichStatusAtWhichTime) {
  Trace trace;
  std::vector<std::string> errors;
  ASSERT_TRUE(Parse("0 1 2 3\n100 4 5 6 -7\n", trace, errors));
  ManualClock clock(0);
  std::ostringstream report;
  ReplayDriver driver(trace, clock, 0, report);
  double v = 0;
  EXPECT_EQ(driver.ReportStatus(driver.ReadVolts(1, 0, 1, v), "AI_VRead", 0), 0);
  clock.Set(105);
  EXPECT_EQ(driver.ReportStatus(driver.ReadVolts(1, 0, 1, v), "AI_VRead", 0), 1);
  EXPECT_EQ(driver.ReportStatus(driver.ReadVolts(1, 1, 1, v), "AI_VRead", 1), 1);
  EXPECT_EQ(report.str(), "t.trace:2: AI_VRead failed with status -7 at 105 ms\n");
}

std::vector<std::string> g_seen;
void OnAcquired(std::int32_t x, std::int32_t y) {
  g_seen.push_back("acquired " + std::to_string(x) + " " + std::to_string(y));
}
void OnSample(std::int32_t x, std::int32_t y) {
  g_seen.push_back("sample " + std::to_string(x) + " " + std::to_string(y));
}

// The replay driver through the real poller on simulated time: ticks at
// 5, 10, 15 ms; a failing line stops the run after its tick.
TEST(ReplayDriver, DrivesThePollerOnSimulatedTime) {
  Trace trace;
  std::vector<std::string> errors;
  ASSERT_TRUE(Parse("0 3.00 2.00 0\n2570 1.00 1.00 0\n2600 1 1 0 -3\n", trace, errors));
  ManualClock clock(0);
  std::ostringstream report;
  ReplayDriver driver(trace, clock, 0, report);
  LoopTimerHost host(clock);
  s_lastMovePoint = {0, 0};
  g_seen.clear();
  CJoystick joystick(driver, clock);
  joystick.SetHandler(Slot(JoystickEvent::Acquired), OnAcquired);
  joystick.SetHandler(Slot(JoystickEvent::Sample), OnSample);
  ASSERT_EQ(joystick.Start(host), 1);
  const std::uint64_t ticks = host.Run();
  EXPECT_EQ(ticks, 520u);  // the tick at 2600 ms fails and is the last
  ASSERT_EQ(g_seen.size(), 1u + 8u);
  EXPECT_EQ(g_seen[0], "acquired 300 200");
  EXPECT_EQ(g_seen[1], "sample 300 200");  // 2565 ms: the 14th sample, 13 ticks after 2500
  EXPECT_EQ(g_seen[2], "sample 285 192");  // 2570 ms: one sample of (100, 100)
  EXPECT_EQ(report.str(), "t.trace:3: AI_VRead failed with status -3 at 2600 ms\n");
}

}  // namespace
}  // namespace tavrel
