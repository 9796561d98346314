// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What completion adds to a tick: the candidates after a letter (the first
// letter of a word is the most to look through: every word it begins), and
// a pick with the candidates after it. The budget: under 50 microseconds.
#include <benchmark/benchmark.h>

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

}  // namespace
