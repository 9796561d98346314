// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words that completion offers, with how often each is written, and the
// candidates for the letters of a word begun.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"

namespace tavrel {

class WordList {
 public:
  struct Entry {
    std::string word;  // small letters
    std::uint64_t count = 0;
    // The word as it is written where that is not `word` ("Straße").
    std::string written;
    const std::string& Written() const { return written.empty() ? word : written; }
  };

  // One word a line, of letters only (IsWordLetter), optionally
  // followed by a tab and a whole count (1 without one). False, with
  // "NAME:LINE: what is wrong" in `error`, on the first bad line; `out` is
  // then unchanged.
  static bool Parse(std::string_view text, const std::string& name, WordList& out,
                    std::string& error);
  static bool Load(const std::string& path, WordList& out, std::string& error);
  // The list of each language built into the program.
  static const WordList& BuiltIn(Language language = Language::English);

  std::size_t size() const { return m_entries.size(); }
  // In the order of their words.
  const std::vector<Entry>& Entries() const { return m_entries; }
  // The first entry not before `word` (small letters); and `word`'s, or
  // nullptr.
  std::vector<Entry>::const_iterator LowerBound(std::string_view word) const;
  const Entry* Find(std::string_view word) const;
  // The entries' positions, the most written first (between equals, in the
  // order of their words).
  const std::vector<std::uint32_t>& ByCount() const { return m_byCount; }

 private:
  std::vector<Entry> m_entries;  // sorted by word, each word once
  std::vector<std::uint32_t> m_byCount;
};

// Candidates for a word begun: words longer than the letters written so
// far that begin with them, the most likely first. Likelihood is the
// list's count, raised for every time a word is written in this run: that
// memory lives as long as the object, and nothing of it is saved.
class Completer {
 public:
  static constexpr std::size_t kCandidates = 3;
  explicit Completer(const WordList& list) : m_list(list) {}

  // At most `n` words for `prefix` (lower case letters; none for an empty
  // one, unless `anyWord`: then the most likely words of all).
  std::vector<std::string> Candidates(std::string_view prefix, std::size_t n = kCandidates,
                                      bool anyWord = false) const;
  // How often this run wrote the word, and all words.
  std::uint32_t TimesWritten(std::string_view word) const;
  std::uint64_t TotalWritten() const { return m_total; }
  // A word was written (typed whole or picked), or a pick was taken back.
  void Written(std::string_view word);
  void Unwritten(std::string_view word);

 private:
  std::uint64_t Score(const std::string& word, std::uint64_t count) const;

  const WordList& m_list;
  std::map<std::string, std::uint32_t, std::less<>> m_written;
  std::uint64_t m_total = 0;
};

}  // namespace tavrel
