// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless program on a long replayed trace, against real time: the
// trace types several hundred words with the default dwell.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "tools/trace_generator.h"

namespace {

void BM_HeadlessReplay(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 40; ++i) {
    text += "The quick brown fox jumps over the lazy dog. My watch fell in the water. ";
  }
  std::string trace, error;
  if (!tavrel::GenerateTrace(text, {}, trace, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::string path = "/tmp/tavrel-bench-" + std::to_string(::getpid()) + ".trace";
  std::ofstream(path) << trace;
  // The last line's time is the trace's length.
  const std::size_t lastLine = trace.rfind('\n', trace.size() - 2) + 1;
  const double traceSeconds = std::stod(trace.substr(lastLine)) / 1000.0;

  tavrel::Options options;
  options.headless = true;
  options.source = tavrel::Options::Source::Replay;
  options.tracePath = path;
  options.output = tavrel::Options::Output::None;
  std::ostringstream out, err;
  for (auto _ : state) {
    if (tavrel::RunHeadless(options, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  std::remove(path.c_str());
  state.counters["trace_s"] = traceSeconds;
  state.counters["x_real_time"] = benchmark::Counter(traceSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace
