// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace-file parser, whatever the bytes. A trace it accepts replays
// exactly as its normal form does (written back and read again); one it
// refuses says FILE:LINE for every fault and leaves the trace untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_trace: %s\n", what);
  std::abort();
}

bool Parse(const std::string& text, Trace& trace, std::vector<std::string>& errors) {
  std::istringstream in(text);
  return ParseTrace(in, "f.trace", trace, errors);
}

// What every read of the three channels gives, at every time the trace
// names and just before and after it.
std::vector<double> Replayed(const Trace& trace) {
  std::vector<double> seen;
  ManualClock clock(0);
  std::ostringstream reports;
  ReplayDriver driver(trace, clock, 0, reports);
  for (const TraceSample& s : trace.samples) {
    for (std::uint32_t t : {s.timeMs == 0 ? 0u : s.timeMs - 1, s.timeMs, s.timeMs + 1}) {
      clock.Set(t);
      for (std::int16_t c = 0; c < 3; ++c) {
        double v = -1;
        seen.push_back(driver.ReadVolts(0, c, 1, v));
        seen.push_back(v);
      }
    }
  }
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Trace trace;
  trace.name = "untouched";
  trace.samples.resize(1);
  std::vector<std::string> errors;
  if (!Parse(text, trace, errors)) {
    if (errors.empty()) Fail("refused without a message");
    for (const std::string& e : errors) {
      // "f.trace:LINE: what"
      const std::size_t colon = e.find(':', 8);
      if (e.rfind("f.trace:", 0) != 0 || colon == std::string::npos || colon == 8 ||
          e.find_first_not_of("0123456789", 8) != colon || e.find('\n') != std::string::npos) {
        Fail("a message without FILE:LINE, or of more than one line");
      }
    }
    if (trace.name != "untouched" || trace.samples.size() != 1) Fail("a refused trace changed");
    return 0;
  }
  if (!errors.empty()) Fail("accepted with a message");
  const std::string normal = FormatTrace(trace);
  Trace again;
  if (!Parse(normal, again, errors)) Fail("its normal form is refused");
  if (FormatTrace(again) != normal) Fail("its normal form is no fixed point");
  if (Replayed(again) != Replayed(trace)) Fail("it replays unlike its normal form");
  return 0;
}
