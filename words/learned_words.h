// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The person's own words, learned as they write when they ask for it: how
// often each word was written, and each word after another. A word that
// neither the list nor the model holds is learned only once it has been
// written twice, so that one slip is not offered again. Old counts age, so
// that what is kept stays small and what is written now counts most.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tavrel {

class LearnedWords {
 public:
  // Written this often, a word that is new to the list and the model is
  // learned.
  static constexpr std::uint32_t kTimesForNew = 2;
  // Past this many entries, every count is halved and those that reach 0
  // go: some 50,000 lines, about a megabyte.
  static constexpr std::size_t kMostEntries = 50'000;

  // One entry a line: a word, or two words apart by a space, then a tab and
  // how often (1 or more); words of small letters (IsWord). False, with
  // "NAME:LINE: what is wrong" in `error`, on the first bad line; `out` is
  // then unchanged.
  static bool Parse(std::string_view text, const std::string& name, LearnedWords& out,
                    std::string& error);
  // In the same form, words first, each part in the order of its words.
  std::string Format() const;

  // The word `word` was written after `before` (empty at a sentence's
  // start). `known`: whether the list or the model holds it.
  void Written(std::string_view before, std::string_view word, bool known);
  // A pick taken back: its word, written as above, was not.
  void Unwritten(std::string_view before, std::string_view word);
  void Forget();

  std::uint64_t Count(std::string_view word) const;
  std::uint64_t Count(std::string_view before, std::string_view word) const;
  std::uint64_t Total() const { return m_total; }
  // The learned words that begin with `prefix`, in the order of their
  // spelling, and the words learned after `before`.
  const std::map<std::string, std::uint64_t, std::less<>>& Words() const { return m_words; }
  // Pairs are kept as "before word".
  const std::map<std::string, std::uint64_t, std::less<>>& Pairs() const { return m_pairs; }
  std::size_t Entries() const { return m_words.size() + m_pairs.size(); }

  // Whether anything changed since the last call.
  bool TakeChanged();

 private:
  void Age();

  std::map<std::string, std::uint64_t, std::less<>> m_words, m_pairs;
  // New words written once, in this run only: not learned, nor kept.
  std::map<std::string, std::uint32_t, std::less<>> m_pending;
  std::uint64_t m_total = 0;
  bool m_changed = false;
};

}  // namespace tavrel
