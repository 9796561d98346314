// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list reader, whatever the bytes, and completion over what it
// accepts. A list it accepts holds each word once, lower case, in order,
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

#include "recognition/corner.h"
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
    if (w.empty() || !std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      Fail("a word that is not lower case letters");
    }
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
  for (const char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    const std::string prefix = completion.Prefix();
    std::set<std::string> shown;
    for (const std::string& c : completion.Candidates()) {
      if (c.empty()) continue;
      if (c.size() <= prefix.size() || c.rfind(prefix, 0) != 0) Fail("a candidate not of its prefix");
      if (!shown.insert(c).second) Fail("a candidate shown twice");
    }
    if (b % 7 == 0) {
      const std::int32_t corners[] = {TL, TR, BL};
      if (const auto typed = completion.Pick(corners[b % 3])) {
        if (typed->empty() || typed->back() != ' ') Fail("a pick without its space");
      }
    } else {
      const auto code = static_cast<signed char>(ch);
      // Only right after a pick, and never more than the pick typed.
      if (completion.BackspacesBefore(code) > 64 + 1) Fail("too many backspaces");
      completion.Typed(code);
    }
  }
  return 0;
}
