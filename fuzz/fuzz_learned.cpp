// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learned words' reader, whatever the bytes, and prediction over what
// it accepts. What it accepts comes back the same from what it writes; the
// candidates of any prefix and context begin with the prefix, are longer,
// and none is shown twice; and typing the same bytes, picks and learning
// among them, never breaks the state. What it refuses names "NAME:LINE:"
// and keeps nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/completion_check.h"
#include "words/completion.h"
#include "words/learned_words.h"
#include "words/ngram_model.h"
#include "words/word_list.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_learned: %s\n", what);
  std::abort();
}

const NgramModel& SmallModel() {
  static const NgramModel model = [] {
    NgramModel m;
    std::string error;
    if (!NgramModel::Parse("<s>\t-99\t-0.5\nab\t-1\t0\nabc\t-2\t0\nb\t-1\t-0.2\n<s> ab\t-0.3\t-0.1\n"
                           "ab b\t-0.5\t0\n<s> ab b\t-0.2\n",
                           "model", m, error)) {
      Fail("the small model does not parse");
    }
    return m;
  }();
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LearnedWords learned;
  std::string error;
  if (!LearnedWords::Parse(text, "f", learned, error)) {
    if (error.rfind("f:", 0) != 0 || learned.Entries() != 0) Fail("a refusal without its line, or with words");
    return 0;
  }
  LearnedWords back;
  if (!LearnedWords::Parse(learned.Format(), "again", back, error) || back.Format() != learned.Format()) {
    Fail("what it writes does not come back the same");
  }
  static const WordList list = [] {
    WordList l;
    std::string e;
    WordList::Parse("ab\t5\nabc\t3\nba\t1\n", "list", l, e);
    return l;
  }();
  Completion completion(list, &SmallModel);
  completion.Prepare();
  completion.WaitForModel();
  completion.SetLearning(&learned);
  TypeChecking(completion, text, Fail);
  if (learned.Entries() > LearnedWords::kMostEntries + 1) Fail("more entries than are kept");
  return 0;
}
