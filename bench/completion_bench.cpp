// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What completion adds to a tick: the candidates after a letter (the first
// letter of a word is the most to look through: every word it begins), and
// a pick with the candidates after it. The budget: under 50 microseconds.
// With next-word prediction, the candidates after every stroke of the
// standard phrase set, typed letter by letter and picked: the budget is
// 2 ms at the 99th percentile (p50, p99 and max, in microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "learning/practice.h"

#include "recognition/corner.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace {

using namespace tavrel;

void BM_CandidatesAfterTheFirstLetter(benchmark::State& state) {
  Completion c(WordList::BuiltIn());
  for (auto _ : state) {
    c.Typed('s');  // the letter most words begin with
    // Where they are, with the memory behind it: a copy would be measured too.
    benchmark::DoNotOptimize(c.Candidates().data());
    c.Typed(' ');
  }
}
BENCHMARK(BM_CandidatesAfterTheFirstLetter);

void BM_Pick(benchmark::State& state) {
  Completion c(WordList::BuiltIn());
  for (auto _ : state) {
    c.Typed('s');
    benchmark::DoNotOptimize(c.Pick(TL));
  }
}
BENCHMARK(BM_Pick);

void BM_PredictionAfterEachStroke(benchmark::State& state) {
  const std::vector<std::string> phrases = StandardPhrases();
  Completion c(WordList::BuiltIn(), Completion::BuiltInModel(Language::English));
  c.Prepare();
  c.WaitForModel();  // the model is read here, not timed
  std::vector<double> us;
  const auto timed = [&us](auto&& stroke) {
    const auto start = std::chrono::steady_clock::now();
    stroke();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  };
  for (auto _ : state) {
    for (const std::string& phrase : phrases) {
      for (const char ch : phrase + "\n") {
        // Every third word begun is picked where it is offered.
        if (ch != ' ' && ch != '\n' && us.size() % 3 == 0 && !c.Candidates()[0].empty()) {
          timed([&c] { benchmark::DoNotOptimize(c.Pick(TL)); });
        }
        timed([&c, ch] { c.Typed(static_cast<char32_t>(ch)); });
        benchmark::DoNotOptimize(c.Candidates().data());
      }
    }
  }
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["max_us"] = us.back();
}
BENCHMARK(BM_PredictionAfterEachStroke)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
