// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "joystick/clock.h"
#include "joystick/joystick.h"
#include "joystick/moving_average.h"
#include "tests/fakes/manual_timer_host.h"
#include "tests/fakes/scripted_driver.h"

namespace tavrel {
namespace {

// Drives the joystick poller by hand through a scripted driver, a settable clock and a timer that
// fires when told, and compares what its handlers report with exact strings. Handlers get two
// numbers and no context, so they write to this shared list, which the fixture empties before its
// tests. A typical test starts the poller, ticks through the 2500 ms settle period in 5 ms steps,
// fills the 14-sample filters and then looks at single ticks. Further tests cover failed reads,
// restarting and sleeping when nothing can change. The moving average is also tested by itself at
// the end.
std::vector<std::string> g_events;

// A handler is not told which event it serves, so the slot number is a template argument and each
// slot gets a function of its own. Slot must be 0 to 6, the range of the name table.
// Record<3>(472, -1) appends "Sample 472 -1".
template <int Slot>
void Record(std::int32_t x, std::int32_t y) {
  static const char* const names[] = {"Acquired", "Error", "Tick", "Sample", "Move", "SwitchDown",
                                      "SwitchUp"};
  g_events.push_back(std::string(names[Slot]) + " " + std::to_string(x) + " " + std::to_string(y));
}

class Poller : public ::testing::Test {
 protected:
  // Both variables outlive the poller, so without this a test would start with the events and the
  // move reference of the one before.
  void SetUp() override {
    g_events.clear();
    s_lastMovePoint = {0, 0};
  }

  void RegisterAll() {
    joystick.SetHandler(0, Record<0>);
    joystick.SetHandler(1, Record<1>);
    joystick.SetHandler(2, Record<2>);
    joystick.SetHandler(3, Record<3>);
    joystick.SetHandler(4, Record<4>);
    joystick.SetHandler(5, Record<5>);
    joystick.SetHandler(6, Record<6>);
  }
  // Starts at `start` and ticks on the 5 ms grid up to the settle tick.
  void StartAndSettle(std::uint32_t start = 1000) {
    clock.Set(start);
    // A failed assertion leaves this helper but not the calling test.
    ASSERT_EQ(joystick.Start(host), 1);
    // 500 ticks of 5 ms make 2500 ms, so the last one is the settle tick. It pushes the first
    // sample; the filters need 13 more before a position comes out.
    for (int i = 0; i < 500; ++i) Tick();
  }
  // The clock moves first, so the tick sees the new time. The result is the host's: false once the
  // timer has been stopped.
  bool Tick() {
    clock.Advance(5);
    return host.Fire();
  }
  // Ticks until the filters hold nothing but the current voltages.
  void Hold(int ticks = CJoystick::kFilterLength) {
    // The default of 14 ticks replaces a whole filter. Straight after the settle tick 13 would do,
    // because that tick has already pushed one sample.
    for (int i = 0; i < ticks; ++i) Tick();
  }
  // Sets the two position channels; a volt counts as 100 units, so 4.0 V reads as 400. The switch
  // is channel 2 and is set directly by the tests that need it.
  void Volts(double x, double y) {
    driver.volts[0] = x;
    driver.volts[1] = y;
  }
  // Hands over the events and empties the list, so each comparison sees just what has happened
  // since the last one.
  std::vector<std::string> TakeEvents() { return std::exchange(g_events, {}); }

  // The poller refers to the driver and the clock and stops its timer on the host when destroyed.
  // It is declared last so that it is destroyed first, while the other three still exist.
  testing::ScriptedDriver driver;
  ManualClock clock;
  testing::ManualTimerHost host;
  CJoystick joystick{driver, clock};
};

TEST_F(Poller, SetHandlerRefusesIndicesOfSevenAndMore) {
  // 7 is the first index past the end, and -1 as unsigned is the largest value there is.
  for (unsigned bad : {7u, 8u, 1000u, static_cast<unsigned>(-1)}) {
    EXPECT_EQ(joystick.SetHandler(bad, Record<0>), 0) << bad;
  }
  EXPECT_EQ(joystick.SetHandler(6, Record<6>), 1);
  joystick.SetHandler(3, Record<3>);
  EXPECT_EQ(joystick.SetHandler(3, nullptr), 1);  // empties the slot
  StartAndSettle();
  Hold();
  // Only slot 6 is left, and the switch never moved: nothing fired.
  EXPECT_TRUE(g_events.empty());
}

TEST_F(Poller, StartPutsATimerOfFiveMsOnTheWindowOnce) {
  ASSERT_EQ(joystick.Start(host), 1);
  EXPECT_EQ(host.id, 1);
  EXPECT_EQ(host.periodMs, 5u);
  testing::ManualTimerHost other;
  // The second Start is refused before the other host is asked for a timer, and the first timer
  // keeps firing.
  EXPECT_EQ(joystick.Start(other), 0);
  EXPECT_EQ(other.starts, 0);
  EXPECT_TRUE(host.Fire());
}

TEST_F(Poller, RefusedTimerMeansNoTickAndNoSecondStart) {
  host.refuse = true;
  EXPECT_EQ(joystick.Start(host), 0);
  // The poller counts as polling although it has no timer. That is why the second Start returns 0
  // without asking the host again, and starts stays at 1.
  EXPECT_TRUE(joystick.IsPolling());
  EXPECT_FALSE(host.Fire());
  EXPECT_EQ(joystick.Start(host), 0);
  EXPECT_EQ(host.starts, 1);
}

TEST_F(Poller, SettleEndsAt2500MsOnTheWrappingCount) {
  // The late starts make the 32-bit count wrap during the settle period. From UINT32_MAX - 2499,
  // the tick at 2499 ms falls on UINT32_MAX and the one at 2500 ms on 0, so elapsed time must come
  // from an unsigned difference and not from comparing with an end time.
  for (std::uint32_t start : {0u, 1u, 1000u, UINT32_MAX - 1000u, UINT32_MAX - 2499u, UINT32_MAX}) {
    SCOPED_TRACE(start);
    testing::ScriptedDriver d;
    ManualClock c(start);
    testing::ManualTimerHost h;
    CJoystick j(d, c);
    j.SetHandler(0, Record<0>);
    g_events.clear();
    ASSERT_EQ(j.Start(h), 1);
    c.Set(start + 2499);
    h.Fire();
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(j.IsSettling());
    c.Set(start + 2500);
    h.Fire();
    EXPECT_EQ(g_events, std::vector<std::string>{"Acquired 296 279"});
    EXPECT_FALSE(j.IsSettling());
  }
}

TEST_F(Poller, SettleTickPushesTheFirstSampleAndSampleComes13TicksLater) {
  RegisterAll();
  Volts(4.729, -0.015);  // 472.9 and -1.5 truncate to 472 and -1
  clock.Set(1000);
  joystick.Start(host);
  // 499 ticks reach 2495 ms, one tick short of the end of the settle period.
  Hold(499);
  EXPECT_TRUE(g_events.empty());  // settling: reads, reports nothing
  Tick();                         // 2500 ms: the settle tick
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Acquired 472 -1"});
  for (int i = 1; i <= 12; ++i) {
    Tick();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Tick 0 0"}) << i;
  }
  Tick();  // the 14th sample
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tick 0 0", "Sample 472 -1"}));
}

// A stick still moving when the settle period ends would give a passing
// point for its rest: acquiring waits until it has rested half a second,
// says so once, and brings the mean of that half second (toward zero).
int g_unsteady = 0;
TEST_F(Poller, AcquiringWaitsForAMovingStickToRestAndSaysSoOnce) {
  RegisterAll();
  g_unsteady = 0;
  joystick.SetUnsteadyHandler([] { ++g_unsteady; });
  clock.Set(1000);
  joystick.Start(host);
  for (int i = 0; i < 600; ++i) {  // a hand on it until 4000 ms
    Volts(i % 2 ? 2.0 : 4.0, 2.79);
    Tick();
  }
  EXPECT_TRUE(g_events.empty());
  EXPECT_TRUE(joystick.IsSettling());
  EXPECT_EQ(g_unsteady, 1);
  // At rest, with a resting stick's noise of a few hundredths.
  for (int i = 0; i < 99; ++i) {
    Volts(i % 2 ? 3.21 : 3.26, -0.015);
    Tick();
  }
  EXPECT_TRUE(g_events.empty()) << "the hand's last reading is not half a second old";
  Volts(3.26, -0.015);
  Tick();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Acquired 323 -1"});
  EXPECT_EQ(g_unsteady, 1);
}

TEST_F(Poller, AveragesTruncateTowardZero) {
  joystick.SetHandler(3, Record<3>);
  Volts(3.00, -3.00);
  StartAndSettle();
  // With the sample of the settle tick, the filters now hold 13 samples of 300 and of -300. The
  // next tick completes them, and -299.93 must become -299, where rounding down would give -300.
  Hold(12);
  Volts(2.99, -2.99);  // 13 x 300 + 299 = 4199; 4199 / 14 = 299.93
  Tick();
  EXPECT_EQ(TakeEvents().back(), "Sample 299 -299");
}

TEST_F(Poller, SwitchEdgesAtStrictlyAboveThreeVolts) {
  joystick.SetHandler(5, Record<5>);
  joystick.SetHandler(6, Record<6>);
  driver.volts[2] = 5.0;  // already pressed when the first position comes
  StartAndSettle();
  Hold(13);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"SwitchDown 296 279"});
  // The rows run in order, one tick each, and start from a pressed switch. A switch event needs a
  // change of state, so the second 3.0 gives nothing. The switch is not averaged: a single read is
  // enough.
  struct Row {
    double volts;
    std::vector<std::string> events;
  } rows[] = {
      {3.0, {"SwitchUp 296 279"}},
      {3.0, {}},
      {3.0001, {"SwitchDown 296 279"}},
      {4.0, {}},
      {-5.0, {"SwitchUp 296 279"}},
  };
  for (const Row& r : rows) {
    driver.volts[2] = r.volts;
    Tick();
    EXPECT_EQ(TakeEvents(), r.events) << r.volts;
  }
}

TEST_F(Poller, MoveFiresBeyond23UnitsFromTheLastFiring) {
  joystick.SetHandler(4, Record<4>);
  StartAndSettle();
  Hold();
  EXPECT_TRUE(TakeEvents().empty());  // the first position is the reference
  EXPECT_EQ(s_lastMovePoint, (Point{296, 279}));
  // Distances are compared squared, with 23 x 23 = 529 as the limit. Each row continues from the
  // position and reference the row before has left.
  struct Row {
    double x, y;
    std::vector<std::string> events;
  } rows[] = {
      {3.19, 2.79, {}},                    // (23, 0): exactly 23 is not more
      {3.16, 2.91, {"Move 316 291"}},      // (20, 12): 544 > 529
      {3.39, 2.91, {}},                    // 23 from the new reference
      {3.40, 2.91, {"Move 340 291"}},
  };
  for (const Row& r : rows) {
    Volts(r.x, r.y);
    // The mean glides to the new position over 14 ticks, and the rows are chosen so that just the
    // last tick can pass the limit. In the second row the mean is (316, 290) one tick earlier: 20
    // and 11 away, 521 in all.
    Hold();
    EXPECT_EQ(TakeEvents(), r.events) << r.x << " " << r.y;
  }
}

TEST_F(Poller, WithoutAMoveHandlerTheReferenceIsNeverTouched) {
  joystick.SetHandler(3, Record<3>);
  StartAndSettle();
  Hold();
  // The position (296, 279) is far more than 23 units from the origin, so a reference written
  // without a handler would show here.
  EXPECT_EQ(s_lastMovePoint, (Point{0, 0}));
}

TEST_F(Poller, OneTickFiresTickSwitchMoveSampleInThatOrder) {
  RegisterAll();
  StartAndSettle();
  Hold();
  TakeEvents();
  // One tick that moves far and presses: the new sample alone shifts the
  // mean by (1472 - 296) / 14 = 84.
  Volts(14.72, 2.79);
  driver.volts[2] = 5.0;
  Tick();
  // The order is not that of the slot numbers: Sample is slot 3 but comes after the switch in slot
  // 5 and the move in slot 4. All three carry the mean that already includes this tick's read.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tick 0 0", "SwitchDown 380 279",
                                                    "Move 380 279", "Sample 380 279"}));
}

TEST_F(Poller, FailedXReadStillReadsYAndRunsTheTickToItsEnd) {
  RegisterAll();
  StartAndSettle();
  Hold();
  TakeEvents();
  driver.log.clear();
  driver.status[0] = -10;
  driver.writeVolts[0] = false;  // the driver leaves nothing: the poller's 0 V
  Tick();
  // Every read is reported, good or bad. The last number is the error flag before that read's own
  // result counts: 0 for the failed x read, then 1 for the two good reads after it.
  EXPECT_EQ(driver.log, (std::vector<std::string>{
                            "read 0 dev 1 gain 1", "report -10 AI_VRead 0",
                            "read 1 dev 1 gain 1", "report 0 AI_VRead 1",
                            "read 2 dev 1 gain 1", "report 0 AI_VRead 1"}));
  // x reads as 0 V: the mean drops by 296 / 14 = 21.1.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tick 0 0", "Error 0 279", "Sample 274 279"}));
  // The failure stops the timer, yet the tick that met it still delivered its sample. No Move
  // came, because 296 - 274 = 22 is within the limit.
  EXPECT_FALSE(joystick.IsPolling());
  EXPECT_EQ(joystick.ErrorFlag(), 1);
  EXPECT_EQ(host.stops, 1);
  EXPECT_FALSE(Tick());
}

TEST_F(Poller, StartedAgainAfterAFailureItSettlesAndFillsItsFiltersAfresh) {
  RegisterAll();
  StartAndSettle();
  Hold();
  driver.status[0] = -10;
  Tick();  // pushes the failed read's 0 V
  EXPECT_FALSE(joystick.IsPolling());
  driver.status[0] = 0;
  Volts(4.0, 2.0);
  TakeEvents();
  ASSERT_EQ(joystick.Start(host), 1);
  // The settle period counts from the second Start; the clock itself runs on from the first run.
  Hold(499);
  EXPECT_TRUE(g_events.empty());
  Tick();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Acquired 400 200"});
  Hold(12);
  TakeEvents();
  Tick();  // nothing read before the failure, nor its 0 V, is in the mean
  // Move fires with the first full position because the reference (296, 279) survives the restart,
  // and the new position is 104 and 79 units away from it.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tick 0 0", "Move 400 200", "Sample 400 200"}));
}

TEST_F(Poller, EveryFailedReadOfATickIsReportedWithTheFlagAsItStood) {
  RegisterAll();
  StartAndSettle();
  Hold();
  TakeEvents();
  driver.log.clear();
  driver.status = {-1, -2, -3};
  Tick();
  EXPECT_EQ(driver.log, (std::vector<std::string>{
                            "read 0 dev 1 gain 1", "report -1 AI_VRead 0",
                            "read 1 dev 1 gain 1", "report -2 AI_VRead 1",
                            "read 2 dev 1 gain 1", "report -3 AI_VRead 1"}));
  // Three failed reads make two Error events, one with the position for x and y together and one
  // with 0 0 for the switch. The driver still delivers its voltages here, so the mean does not
  // change.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tick 0 0", "Error 296 279", "Error 0 0",
                                                    "Sample 296 279"}));
  EXPECT_EQ(host.stops, 1);  // stopped once
}

TEST_F(Poller, FailureOnTheSettleTickStillLetsAcquiredFire) {
  RegisterAll();
  clock.Set(1000);
  joystick.Start(host);
  Hold(499);
  driver.status[1] = -10;
  Tick();  // 2500 ms, but the read fails first
  // The reads come before the check of the settle time, so Error precedes Acquired. The same tick
  // still ends the settle period.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Error 296 279", "Acquired 296 279"}));
  EXPECT_FALSE(Tick());
}

TEST(PollerFailure, BeforeTheSettleTickAcquiredNeverFires) {
  g_events.clear();
  testing::ScriptedDriver driver;
  ManualClock clock(1000);
  testing::ManualTimerHost host;
  CJoystick joystick(driver, clock);
  joystick.SetHandler(0, Record<0>);
  joystick.Start(host);
  // 2495 ms is one tick short. The failure stops the timer, so no later tick can end the settle
  // period and the poller stays settling.
  clock.Advance(2495);
  driver.status[0] = -10;
  host.Fire();
  EXPECT_FALSE(host.Fire());
  EXPECT_TRUE(g_events.empty());
  EXPECT_TRUE(joystick.IsSettling());
}

TEST(PollerLifetime, DestroyingThePollerStopsItsTimer) {
  testing::ScriptedDriver driver;
  ManualClock clock;
  testing::ManualTimerHost host;
  {
    // The inner block destroys the poller while the host is still there to count the stop. The
    // constructor sets g_joystick and the destructor clears it.
    CJoystick joystick(driver, clock);
    EXPECT_EQ(g_joystick, &joystick);
    joystick.Start(host);
  }
  EXPECT_EQ(host.stops, 1);
  EXPECT_EQ(g_joystick, nullptr);
  EXPECT_FALSE(host.Fire());
}

// The rest query is a plain function without context, so each test leaves the answer it wants
// here.
CJoystick::Rest g_rest{true};
CJoystick::Rest RestAsSet() { return g_rest; }

// Started at 1000, the poller settles at 3500 and its filters are full of
// the rest position at 3565: each row says what the driver and the
// handlers tell then, and which pause (if any) that tick asks for.
TEST_F(Poller, SleepsOnlyWhenTheTicksCanChangeNothingAndUntilTheFirstThatMay) {
  using Kind = DriverChange::Kind;
  using Pause = testing::ManualTimerHost::Pause;
  // A pause holds the descriptor to wait on, -1 for none, and the number of 5 ms ticks to sleep, 0
  // for no limit. Ticks are rounded up and the earlier due time wins: a dwell due in 42 ms gives 9
  // ticks, a trace due in 10 ms gives 2.
  struct Row {
    const char* what;
    DriverChange change;
    bool sampleHandler;
    CJoystick::Rest rest;
    std::vector<Pause> pauses;  // after one more tick at rest
  };
  const std::uint32_t now = 3500 + 5 * (CJoystick::kFilterLength - 1);  // the tick that asks
  const Row rows[] = {
      {"a driver read every tick", {Kind::Poll}, false, {true}, {}},
      {"a device with an fd", {Kind::Event, 7}, false, {true}, {{7, 0}}},
      {"a trace changing in 100 ms", {Kind::Time, -1, now + 100}, false, {true}, {{-1, 20}}},
      {"...in 101 ms: the tick after", {Kind::Time, -1, now + 101}, false, {true}, {{-1, 21}}},
      {"...at the next tick: no pause", {Kind::Time, -1, now + 5}, false, {true}, {}},
      {"...already due", {Kind::Time, -1, now}, false, {true}, {}},
      {"a trace at its end", {Kind::Time, -1, 0, true}, false, {true}, {{-1, 0}}},
      {"a handler that would act", {Kind::Event, 7}, true, {false}, {}},
      {"a dwell due first", {Kind::Time, -1, now + 100}, true, {true, true, now + 42}, {{-1, 9}}},
      {"a trace due first", {Kind::Time, -1, now + 10}, true, {true, true, now + 42}, {{-1, 2}}},
      {"a dwell on a device", {Kind::Event, 7}, true, {true, true, now + 42}, {{7, 9}}},
      {"a dwell already due", {Kind::Event, 7}, true, {true, true, now - 3}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    s_lastMovePoint = {0, 0};
    testing::ManualTimerHost h;
    CJoystick j(driver, clock);
    driver.change = r.change;
    g_rest = r.rest;
    j.SetHandler(Slot(JoystickEvent::Sample), r.sampleHandler ? Record<3> : nullptr);
    j.SetRestQuery(RestAsSet);
    clock.Set(1000);
    ASSERT_EQ(j.Start(h), 1);
    // The settle period and the filling of the filters never sleep.
    while (clock.TickCount() < now - 5) {
      clock.Advance(5);
      h.Fire();
    }
    // The last tick was at 3560 and brought the 13th sample, so the filters are still one short.
    EXPECT_TRUE(h.pauses.empty());
    clock.Advance(5);
    h.Fire();
    EXPECT_EQ(h.pauses, r.pauses);
    EXPECT_EQ(j.IsAsleep(), !r.pauses.empty());
  }
  // The pollers of the loop used the same g_joystick and have cleared it, so it is set back to the
  // fixture's poller, which is still alive.
  g_joystick = &joystick;
}

TEST_F(Poller, ASampleHandlerWithoutARestQueryOrATickHandlerKeepsTheTicksGoing) {
  driver.change = {DriverChange::Kind::Event, 7};
  joystick.SetHandler(Slot(JoystickEvent::Sample), Record<3>);
  StartAndSettle();
  Hold(20);
  // The poller cannot know whether a Sample handler still has something to do, so without a rest
  // query it keeps ticking. A Tick handler, set next, has the same effect even when the query
  // reports rest.
  EXPECT_TRUE(host.pauses.empty());
  joystick.SetRestQuery(RestAsSet);
  g_rest = {true};
  joystick.SetHandler(Slot(JoystickEvent::Tick), Record<2>);
  Hold(2);
  EXPECT_TRUE(host.pauses.empty());
  joystick.SetHandler(Slot(JoystickEvent::Tick), nullptr);
  Tick();
  EXPECT_EQ(host.pauses.size(), 1u);
}

TEST_F(Poller, AMoveAsleepWakesOnlyAfterTheFiltersHoldNothingElse) {
  driver.change = {DriverChange::Kind::Event, 7};
  joystick.SetRestQuery(RestAsSet);
  g_rest = {true};
  StartAndSettle();
  Hold();
  ASSERT_FALSE(host.pauses.empty());
  // From here the list counts just the pauses asked for after the move.
  host.pauses.clear();
  Volts(4.5, 4.3);
  // Thirteen ticks average the old reads in; the fourteenth holds only the new.
  Hold(CJoystick::kFilterLength - 1);
  EXPECT_TRUE(host.pauses.empty());
  Tick();
  EXPECT_EQ(host.pauses.size(), 1u);
  EXPECT_TRUE(joystick.IsAsleep());
  // Woken from outside (a menu command): the host goes on, and once.
  joystick.Wake();
  joystick.Wake();
  EXPECT_EQ(host.resumes, 1);
  EXPECT_FALSE(joystick.IsAsleep());
  joystick.SetSleep(false);
  // With sleep switched off, 20 ticks at rest add no pause to the one already counted.
  Hold(20);
  EXPECT_EQ(host.pauses.size(), 1u);
}

TEST(MovingAverage, RunningSumOverTheLastNSamples) {
  CMovingAverage f(3, 0);
  f.Push(1);
  f.Push(2);
  EXPECT_EQ(f.IsFull(), 0);
  // Until the ring is full the sum is divided by the samples pushed so far: 3 / 2, not 3 / 3.
  EXPECT_DOUBLE_EQ(f.Average(), 1.5);
  f.Push(6);
  EXPECT_EQ(f.IsFull(), 1);
  EXPECT_DOUBLE_EQ(f.Average(), 3.0);
  f.Push(-9);  // drops 1: (2 + 6 - 9) / 3
  EXPECT_DOUBLE_EQ(f.Average(), -1.0 / 3.0);
  for (int i = 0; i < 1000; ++i) f.Push(i);
  // The last three samples are 997, 998 and 999; a running sum that drifted over the 1000 pushes
  // would show here.
  EXPECT_DOUBLE_EQ(f.Average(), 998.0);
  EXPECT_EQ(f.IsFull(), 1);
}

TEST(MovingAverage, StartingValueIsReplacedNotAddedTo) {
  CMovingAverage f(3, 7);
  for (int v : {1, 2, 3}) f.Push(v);
  EXPECT_DOUBLE_EQ(f.Average(), 2.0);
  f.Reset(100);  // fills the ring, keeps count and cursor
  f.Push(4);
  // Two slots still hold 100 and one holds 4, which makes 204. The divisor is 3 at once because
  // Reset kept the count.
  EXPECT_DOUBLE_EQ(f.Average(), 204.0 / 3.0);
}

TEST(MovingAverage, ExtremeSamplesStayExact) {
  CMovingAverage f(14, INT32_MAX);  // 14 x INT32_MAX needs 64 bits
  for (int i = 0; i < 14; ++i) f.Push(INT32_MIN);
  EXPECT_DOUBLE_EQ(f.Average(), static_cast<double>(INT32_MIN));
}

}  // namespace
}  // namespace tavrel
