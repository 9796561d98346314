// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sleeping while the stick rests must change nothing: for random walks and
// for traces of real typing, every record and the time it happens at are
// the same as with a tick every 5 ms (--no-sleep). The window's loop has
// its own such test (tests/ui/asleep_window_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "app/options.h"
#include "tests/fakes/random_walk.h"
#include "tests/fakes/test_dir.h"
#include "tools/trace_generator.h"

namespace tavrel {
namespace {

struct Outcome {
  std::string out, err;
  int status;
};

Outcome Headless(const std::string& trace, bool sleep, std::int32_t dwellMs, bool mouse, bool complete) {
  Options o;
  o.headless = true;
  o.source = Options::Source::Replay;
  o.tracePath = trace;
  o.output = Options::Output::Print;
  o.noSleep = !sleep;
  o.dwellMs = dwellMs;
  o.mouseMode = mouse;
  o.complete = complete;
  o.stats = true;
  std::ostringstream out, err;
  const int status = RunHeadless(o, out, err);
  return {out.str(), err.str(), status};
}

// The ticks the stats counted, and how many sleeps.
std::string Ticks(const std::string& err) {
  const auto at = err.find("stats: ");
  return at == std::string::npos ? "" : err.substr(at + 7, err.find(' ', at + 7) - at - 7);
}

TEST(Asleep, RecordsAndTheirTimesAreThoseOfATickEvery5Ms) {
  testing::TestDir dir("asleep");
  std::vector<std::pair<std::string, std::string>> traces;
  for (const char* text : {"hello world. ", "the quick brown fox jumps over the lazy dog\n"}) {
    std::string trace, error;
    ASSERT_TRUE(GenerateTrace(text, TraceStyle{}, trace, error)) << error;
    traces.emplace_back(text, dir.Write("typed.trace", trace));
    TraceStyle bySwitch;
    bySwitch.switchEnds = true;
    ASSERT_TRUE(GenerateTrace(text, bySwitch, trace, error)) << error;
    traces.emplace_back(std::string("switch: ") + text, dir.Write("switch.trace", trace));
  }
  traces.emplace_back("demo", std::string(TAVREL_SOURCE_DIR) + "/examples/demo.trace");
  constexpr std::int32_t kDwells[] = {160, 0, 1, 7, 2000};
  std::size_t records = 0, sleeps = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const std::string path = dir.Write("walk" + std::to_string(seed) + ".trace",
                                       FormatTrace(testing::RandomWalk(seed, 40)));
    traces.emplace_back("walk " + std::to_string(seed), path);
  }
  std::uint32_t n = 0;
  for (const auto& [name, path] : traces) {
    ++n;
    const std::int32_t dwell = kDwells[n % std::size(kDwells)];
    const bool mouse = n % 9 == 0, complete = n % 4 == 0;
    SCOPED_TRACE(name + ", dwell " + std::to_string(dwell) + (mouse ? ", mouse mode" : "") +
                 (complete ? ", completion" : ""));
    const Outcome ticking = Headless(path, false, dwell, mouse, complete);
    const Outcome asleep = Headless(path, true, dwell, mouse, complete);
    ASSERT_EQ(ticking.status, 0) << ticking.err;
    ASSERT_EQ(asleep.status, 0) << asleep.err;
    ASSERT_EQ(asleep.out, ticking.out);
    records += static_cast<std::size_t>(std::count(ticking.out.begin(), ticking.out.end(), '\n'));
    if (asleep.err.find("asleep") != std::string::npos) ++sleeps;
    EXPECT_LT(std::stoul(Ticks(asleep.err)), std::stoul(Ticks(ticking.err)));
  }
  // The walks typed, moved and clicked a good deal, and slept in every run.
  EXPECT_GT(records, 5000u);
  EXPECT_EQ(sleeps, traces.size());
}

}  // namespace
}  // namespace tavrel
