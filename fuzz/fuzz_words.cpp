// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list reader, whatever the bytes, and completion over what it
// accepts. A list it accepts holds each word once, in small letters and
// as it is written, in order,
// with its order by count a permutation from the most written down; the
// candidates of any prefix are words of the list (or of the run) that begin
// with it, longer, at most three, none twice; and typing the same bytes,
// picks among them, never breaks the state. One it refuses names
// "NAME:LINE:".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/completion_check.h"
#include "recognition/letters.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_words: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  WordList list;
  std::string error;
  if (!WordList::Parse(text, "f", list, error)) {
    if (error.rfind("f:", 0) != 0 || list.size() != 0) Fail("a refusal without its line, or with words");
    return 0;
  }
  const auto& entries = list.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& w = entries[i].word;
    if (!IsWord(w, true)) Fail("a word that is not small letters");
    // As written, it is the same word.
    if (SmallWord(entries[i].Written()) != w) Fail("a word written as another");
    if (i > 0 && !(entries[i - 1].word < w)) Fail("words out of order or twice");
  }
  const auto& byCount = list.ByCount();
  if (byCount.size() != entries.size()) Fail("the order by count is not a permutation");
  std::set<std::uint32_t> seen(byCount.begin(), byCount.end());
  if (seen.size() != entries.size() || (!seen.empty() && *seen.rbegin() >= entries.size())) {
    Fail("the order by count is not a permutation");
  }
  for (std::size_t i = 1; i < byCount.size(); ++i) {
    if (entries[byCount[i - 1]].count < entries[byCount[i]].count) Fail("the order by count falls");
  }
  // Type the bytes as characters, picking wherever a byte names a corner.
  Completion completion(list);
  TypeChecking(completion, text, Fail);
  return 0;
}
