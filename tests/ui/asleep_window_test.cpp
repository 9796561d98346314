// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window sleeping while the stick rests, against a tick every 5 ms: on
// simulated time, with the window's events handled between ticks, random
// walks and typed traces give the same records and the same dots at the
// same times.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <sstream>
#include <string>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/print/print_sink.h"
#include "tests/fakes/random_walk.h"
#include "tools/trace_generator.h"
#include "ui/entry_dlg.h"
#include "ui/square_view.h"

namespace tavrel {
namespace {

struct Seen {
  std::string records, dots;
  std::uint64_t ticks = 0;
};

// Plays `trace` through the window until its last line, `endMs`, a change
// that both runs wake for; what came before then.
Seen Play(Trace trace, std::uint32_t start, bool sleep, std::int32_t dwellMs) {
  const std::uint32_t endMs = trace.samples.back().timeMs;
  s_lastMovePoint = {0, 0};
  s_dwellStartTick = 0;
  ManualClock clock(start);
  std::uint32_t origin = start;
  std::ostringstream errors, records, dots;
  ReplayDriver driver(std::move(trace), clock, origin, errors);
  const auto now = [&] { return clock.TickCount() - origin; };
  PrintSink sink(records, now);
  KeyRouter router(sink);
  CEventOutput output(router);
  TickStats stats;
  LoopTimerHost host(clock);
  host.SetStats(&stats);
  CEntryDlg::Parts parts;
  parts.driver = &driver;
  parts.clock = &clock;
  parts.output = &output;
  parts.router = &router;
  parts.timerHost = &host;
  parts.sleep = sleep;
  parts.dwellMs = dwellMs;
  parts.beforeStart = [&] {
    origin = clock.TickCount();
    driver.SetOrigin(origin);
  };
  CEntryDlg dlg(parts);
  dlg.OnInitDialog();
  dlg.View()->onDot = [&](Point p, Rgb c) {
    dots << now() << " " << p.x << " " << p.y << " " << int{c.r} << "," << int{c.g} << "," << int{c.b}
         << "\n";
  };
  dlg.show();
  // The window's events between ticks, paused ones included.
  host.Run([&] {
    QCoreApplication::processEvents();
    return now() < endMs;
  });
  EXPECT_GE(now(), endMs);
  EXPECT_EQ(errors.str(), "");
  // A run ends within a loop's pass after the last line: only what came
  // before it counts.
  const auto before = [endMs](const std::string& lines) {
    std::istringstream in(lines);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
      if (std::stoul(line) < endMs) kept += line + "\n";
    }
    return kept;
  };
  return {before(records.str()), before(dots.str()), stats.Ticks()};
}

TEST(AsleepWindow, RecordsAndDotsAndTheirTimesAreThoseOfATickEvery5Ms) {
  std::vector<std::pair<std::string, Trace>> traces;
  for (const char* text : {"hello world. ", "the lazy dog\n"}) {
    std::string text_trace, error;
    ASSERT_TRUE(GenerateTrace(text, TraceStyle{}, text_trace, error)) << error;
    Trace t;
    std::vector<std::string> errors;
    std::istringstream in(text_trace);
    ASSERT_TRUE(ParseTrace(in, text, t, errors));
    traces.emplace_back(text, std::move(t));
  }
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    traces.emplace_back("walk " + std::to_string(seed), testing::RandomWalk(seed, 30));
  }
  constexpr std::int32_t kDwells[] = {160, 0, 1, 7};
  std::uint64_t ticking = 0, asleep = 0;
  std::size_t records = 0, dots = 0;
  std::uint32_t n = 0;
  for (auto& [name, trace] : traces) {
    ++n;
    // Every third run crosses the wrap of the tick count right after it
    // settles, at a tick of count 0.
    const std::uint32_t start = n % 3 == 0 ? 4294967296u - 5 * 700 : 1000 * n;
    const std::int32_t dwell = kDwells[n % std::size(kDwells)];
    SCOPED_TRACE(name + ", dwell " + std::to_string(dwell) + ", from " + std::to_string(start));
    // A last line that differs, so that both runs wake for it.
    TraceSample last = trace.samples.back();
    last.timeMs += 3000;
    last.volts[0] += 0.5;
    trace.samples.push_back(last);
    const Seen a = Play(trace, start, false, dwell);
    const Seen b = Play(trace, start, true, dwell);
    ASSERT_EQ(b.records, a.records);
    ASSERT_EQ(b.dots, a.dots);
    ticking += a.ticks;
    asleep += b.ticks;
    records += static_cast<std::size_t>(std::count(a.records.begin(), a.records.end(), '\n'));
    dots += static_cast<std::size_t>(std::count(a.dots.begin(), a.dots.end(), '\n'));
  }
  EXPECT_GT(records, 500u);
  EXPECT_GT(dots, 500u);
  // Asleep most of the time: the walks rest a good deal.
  EXPECT_LT(asleep * 2, ticking);
}

}  // namespace
}  // namespace tavrel
