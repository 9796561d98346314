// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What word comes next: a backoff trigram model (log10 probabilities and
// backoff weights, as ARPA files hold them), for next-word prediction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"

namespace tavrel {

class NgramModel {
 public:
  // The beginning of a sentence, as a context word.
  static constexpr std::string_view kStart = "<s>";
  // What a word the model does not hold is worth, as log10 probability.
  static constexpr float kUnknown = -8.0f;

  // One n-gram a line: its words apart by a space, a tab, its log10
  // probability, and for one or two words a tab and the log10 backoff
  // weight; words of small letters (IsWord), or "<s>". Words come before
  // pairs, and pairs before triples, each once and in the order of their
  // words' spelling (byte by byte); the words of pairs and triples must
  // have been given, and the first two of a triple as a pair. False, with
  // "NAME:LINE: what is wrong" in `error`, on the first bad line; `out` is
  // then unchanged.
  static bool Parse(std::string_view text, const std::string& name, NgramModel& out,
                    std::string& error);
  // The English model built into the program, read on first use.
  static const NgramModel& BuiltIn(Language language = Language::English);


  std::size_t Words() const { return m_words.size(); }
  std::size_t Pairs() const { return m_pairNext.size(); }
  std::size_t Triples() const { return m_tripleNext.size(); }

  // The word's number, or -1 where the model does not hold it.
  std::int64_t Id(std::string_view word) const;
  const std::string& Word(std::uint32_t id) const { return m_words[id]; }

  // log10 P(word | the one or two words before it); `before` and `last`
  // may be -1 where there are fewer.
  float LogProb(std::int64_t before, std::int64_t last, std::uint32_t word) const;
  struct Scored {
    std::uint32_t word;
    float logProb;
  };
  // The words that have followed `last` (and `before` it, where given) and
  // begin with `prefix`, each with LogProb's value, in the order of their
  // numbers; the rest of the words that begin with it have
  // LogProb(before, last, w) too, but lower down the backoff.
  void Followers(std::int64_t before, std::int64_t last, std::string_view prefix,
                 std::vector<Scored>& out) const;

 private:
  // The pair's position, or -1.
  std::int64_t Pair(std::int64_t first, std::int64_t second) const;
  // Where the words of `prefix` lie among next[from, to).
  std::pair<std::uint32_t, std::uint32_t> Range(const std::vector<std::uint32_t>& next,
                                                std::uint32_t from, std::uint32_t to,
                                                std::string_view prefix) const;

  std::vector<std::string> m_words;  // in the order of their spelling
  std::vector<float> m_logProb, m_backoff;
  // Pairs by their first word (m_pairStart[w] to m_pairStart[w + 1]), the
  // second words in order; triples likewise by their pair.
  std::vector<std::uint32_t> m_pairStart, m_pairNext;
  std::vector<float> m_pairLogProb, m_pairBackoff;
  std::vector<std::uint32_t> m_tripleStart, m_tripleNext;
  std::vector<float> m_tripleLogProb;
};

}  // namespace tavrel
