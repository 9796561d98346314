// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/ngram_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "recognition/letters.h"
#include "recognition/text_file.h"
#include "words/built_in.h"

namespace tavrel {

// Reads a model of single words, pairs and triples from text, and tells from it how likely a word
// is after one or two others and which words can follow them. Parse lays everything out in flat
// arrays: the pairs that begin with word i lie in m_pairNext from m_pairStart[i] up to
// m_pairStart[i + 1], and the triples of a pair lie in m_tripleNext in the same way. A word's
// number is its place in the order of spelling, so sorting by number is sorting by spelling, and
// the binary searches rest on that. LogProb and Followers go from triples to shorter n-grams by
// adding backoffs, since the values are logarithms.
extern const char kEnglishNgramText[], kGermanNgramText[], kFrenchNgramText[], kSpanishNgramText[];

namespace {

bool IsModelWord(std::string_view w) { return w == NgramModel::kStart || IsWord(w, true); }

// The whole text has to be the number. from_chars also reads "inf" and "nan", which isfinite turns
// away; a nan would otherwise pass the check for values above 0 in Parse.
bool ReadNumber(std::string_view text, float& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Up to four parts of `text` apart by `by`, in `out`; how many there are
// (five for more than four).
std::size_t Split(std::string_view text, char by, std::array<std::string_view, 4>& out) {
  for (std::size_t n = 0;; ++n) {
    const std::size_t at = text.find(by);
    // Checked before the store, as a fifth part has no place in `out`. An empty text counts as one
    // empty part.
    if (n == out.size()) return n + 1;
    out[n] = text.substr(0, at);
    if (at == std::string_view::npos) return n + 1;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

bool NgramModel::Parse(std::string_view text, const std::string& name, NgramModel& out,
                       std::string& error) {
  // Read straight into place, in one pass: the n-grams come in order, so
  // that neither a copy of them nor a sort is needed.
  NgramModel m;
  std::size_t order = 1;
  std::array<std::int64_t, 3> previous{-1, -1, -1};
  std::int64_t pair = -1;  // the pair of the triple before
  // The words' numbers, while the pairs and triples are read.
  std::unordered_map<std::string_view, std::uint32_t> ids;
  // Runs once, when the last word is in. The keys of `ids` are views into the strings of m_words,
  // so no word may be added afterwards: a growing vector would move them. m_pairStart gets one
  // place more than there are words, so that the last word has an end too.
  const auto endWords = [&m, &ids] {
    m.m_pairStart.assign(m.m_words.size() + 1, 0);
    ids.reserve(m.m_words.size());
    for (std::uint32_t i = 0; i < m.m_words.size(); ++i) ids.emplace(m.m_words[i], i);
  };
  // Turns the number of pairs per word into where they start: counts of 2, 0 and 3, held as 0 2 0
  // 3, become 0 2 2 5. It has to run once only, and before Pair is asked for the pair of a triple.
  const auto endPairs = [&m] {
    for (std::size_t i = 1; i < m.m_pairStart.size(); ++i) m.m_pairStart[i] += m.m_pairStart[i - 1];
    m.m_tripleStart.assign(m.m_pairNext.size() + 1, 0);
  };
  const bool read = ForEachLine(text, name, error, [&](std::string_view line, const auto& fail) {
    std::array<std::string_view, 4> fields, gram;
    const std::size_t nFields = Split(line, '\t', fields);
    const std::size_t n = Split(fields[0], ' ', gram);
    if (n > 3) return fail("an n-gram is one to three words, not '" + Printable(fields[0]) + "'");
    for (std::size_t i = 0; i < n; ++i) {
      if (!IsModelWord(gram[i])) return fail("a word is small letters only, or <s>, not '" + Printable(gram[i]) + "'");
    }
    // Words and pairs carry a backoff beside their probability; a triple has none, as nothing
    // longer falls back on it.
    const std::size_t want = n < 3 ? 3 : 2;
    if (nFields != want) {
      return fail("'" + Printable(fields[0]) + "' takes " + (want == 3 ? "two numbers" : "one number") +
                  " after it, each after a tab");
    }
    std::array<float, 2> values{0, 0};
    for (std::size_t i = 1; i < nFields; ++i) {
      if (!ReadNumber(fields[i], values[i - 1])) return fail("not a number: '" + Printable(fields[i]) + "'");
    }
    if (values[0] > 0) return fail("a log10 probability is 0 or less, not '" + Printable(fields[1]) + "'");
    if (n < order) return fail("words come before pairs, and pairs before triples");
    if (n > order) {
      // A text may go from words straight to triples, and then both steps run here, in this order:
      // endPairs sums the array that endWords makes.
      if (order == 1) endWords();
      if (n == 3) endPairs();
      order = n;
      // Pairs and triples are each sorted by themselves, so the first triple must not be compared
      // with the last pair.
      previous = {-1, -1, -1};
    }
    std::array<std::int64_t, 3> numbers{-1, -1, -1};
    if (order == 1) {
      // Strictly rising words make a word's place its number, and refuse a word given twice.
      if (!m.m_words.empty() && !(std::string_view(m.m_words.back()) < gram[0])) {
        return fail("'" + Printable(gram[0]) + "' comes out of the order of spelling, or twice");
      }
      m.m_words.emplace_back(gram[0]);
      m.m_logProb.push_back(values[0]);
      m.m_backoff.push_back(values[1]);
      return true;
    }
    for (std::size_t i = 0; i < order; ++i) {
      const auto it = ids.find(gram[i]);
      if (it == ids.end()) return fail("'" + Printable(gram[i]) + "' is not among the words above");
      numbers[i] = it->second;
    }
    // Compared number by number from the left: 3 7 may follow 3 5, but not 4 1. For pairs the
    // third place is -1 on both sides and decides nothing.
    if (!(previous < numbers)) {
      return fail("'" + Printable(fields[0]) + "' comes out of the order of its words' spelling, or twice");
    }
    previous = numbers;
    const std::array<std::int64_t, 3>& ids3 = numbers;
    const auto a = static_cast<std::size_t>(ids3[0]);
    if (order == 2) {
      // Counted one place further on, so that the sums in endPairs give each word's start and not
      // its end.
      ++m.m_pairStart[a + 1];
      m.m_pairNext.push_back(static_cast<std::uint32_t>(ids3[1]));
      m.m_pairLogProb.push_back(values[0]);
      m.m_pairBackoff.push_back(values[1]);
      return true;
    }
    // Triples of one pair follow each other, so the pair is searched for only when it changes. The
    // second word alone does not tell: 2 9 and 4 9 are different pairs, hence the check that the
    // place lies among those of the first word.
    if (pair < 0 || m.m_pairNext[static_cast<std::size_t>(pair)] != ids3[1] ||
        static_cast<std::size_t>(pair) < m.m_pairStart[a] || static_cast<std::size_t>(pair) >= m.m_pairStart[a + 1]) {
      pair = m.Pair(ids3[0], ids3[1]);
    }
    if (pair < 0) return fail("'" + Printable(fields[0]) + "' has no pair of its first two words above");
    ++m.m_tripleStart[static_cast<std::size_t>(pair) + 1];
    m.m_tripleNext.push_back(static_cast<std::uint32_t>(ids3[2]));
    m.m_tripleLogProb.push_back(values[0]);
    return true;
  });
  if (!read) return false;
  if (m.m_words.size() > UINT32_MAX / 2 || m.m_pairNext.size() > UINT32_MAX / 2 ||
      m.m_tripleNext.size() > UINT32_MAX / 2) {
    error = name + ": too many n-grams";
    return false;
  }
  // A text that ends before the triples has not been through these steps, and Pair and LogProb
  // need both start arrays in full length.
  if (order == 1) endWords();
  if (order <= 2) endPairs();
  // Only now are the triples of every pair counted, so their starts are summed last.
  for (std::size_t i = 1; i < m.m_tripleStart.size(); ++i) m.m_tripleStart[i] += m.m_tripleStart[i - 1];
  out = std::move(m);
  return true;
}

const NgramModel& NgramModel::BuiltIn(Language language) {
  const auto parse = [](const char* text) {
    NgramModel m;
    std::string error;
    // Checked by the tests: each built-in model always parses.
    Parse(text, "built-in model", m, error);
    return m;
  };
  return BuiltInFor<NgramModel>(language, {kEnglishNgramText, kGermanNgramText, kFrenchNgramText, kSpanishNgramText},
                                 parse);
}

std::int64_t NgramModel::Id(std::string_view word) const {
  const auto it = std::lower_bound(m_words.begin(), m_words.end(), word);
  return it != m_words.end() && *it == word ? it - m_words.begin() : -1;
}

// The result is a place in m_pairNext, which also serves as the index into m_pairLogProb,
// m_pairBackoff and m_tripleStart. An unknown word, -1 from Id, gives -1 here as well, so callers
// need not check first.
std::int64_t NgramModel::Pair(std::int64_t first, std::int64_t second) const {
  if (first < 0 || second < 0) return -1;
  const auto begin = m_pairNext.begin() + m_pairStart[static_cast<std::size_t>(first)];
  const auto end = m_pairNext.begin() + m_pairStart[static_cast<std::size_t>(first) + 1];
  const auto it = std::lower_bound(begin, end, static_cast<std::uint32_t>(second));
  return it != end && *it == second ? it - m_pairNext.begin() : -1;
}

// Takes the longest n-gram there is. With no triple, a pair's backoff of -0.3 and the next pair's
// -1.2 give -1.5; with no such pair either, a word backoff of -0.4 and the word's own -3.0 give
// -3.7. `word` has to be a number of this model, as it is not checked.
float NgramModel::LogProb(std::int64_t before, std::int64_t last, std::uint32_t word) const {
  const std::int64_t context = Pair(before, last);
  if (context >= 0) {
    const auto c = static_cast<std::size_t>(context);
    const auto begin = m_tripleNext.begin() + m_tripleStart[c];
    const auto end = m_tripleNext.begin() + m_tripleStart[c + 1];
    const auto it = std::lower_bound(begin, end, word);
    if (it != end && *it == word) return m_tripleLogProb[static_cast<std::size_t>(it - m_tripleNext.begin())];
  }
  // Where the two words before are no known pair there is nothing to back off from, and 0 leaves
  // the value as it is.
  const float away = context >= 0 ? m_pairBackoff[static_cast<std::size_t>(context)] : 0.0f;
  const std::int64_t pair = Pair(last, word);
  if (pair >= 0) return away + m_pairLogProb[static_cast<std::size_t>(pair)];
  return away + (last >= 0 ? m_backoff[static_cast<std::size_t>(last)] : 0.0f) + m_logProb[word];
}

std::pair<std::uint32_t, std::uint32_t> NgramModel::Range(const std::vector<std::uint32_t>& next,
                                                      std::uint32_t from, std::uint32_t to,
                                                      std::string_view prefix) const {
  // The second words are in the order of their spelling: those of the
  // prefix lie together.
  const auto begin = next.begin() + from, end = next.begin() + to;
  const auto lo = std::lower_bound(begin, end, prefix,
                                   [this](std::uint32_t w, std::string_view p) { return m_words[w] < p; });
  auto hi = lo;
  while (hi != end && m_words[*hi].starts_with(prefix)) ++hi;
  // Counted from the start of `next`, not from `from`, so that they index the arrays of values
  // too. An empty prefix gives the whole stretch.
  return {static_cast<std::uint32_t>(lo - next.begin()), static_cast<std::uint32_t>(hi - next.begin())};
}

// Appends to `out` without clearing it, in the order of spelling and not of likelihood. Nothing is
// added when the last word is unknown.
void NgramModel::Followers(std::int64_t before, std::int64_t last, std::string_view prefix,
                           std::vector<Scored>& out) const {
  if (last < 0) return;
  const auto l = static_cast<std::size_t>(last);
  auto [p, pEnd] = Range(m_pairNext, m_pairStart[l], m_pairStart[l + 1], prefix);
  const std::int64_t context = Pair(before, last);
  std::uint32_t t = 0, tEnd = 0;
  float away = 0;
  if (context >= 0) {
    const auto c = static_cast<std::size_t>(context);
    std::tie(t, tEnd) = Range(m_tripleNext, m_tripleStart[c], m_tripleStart[c + 1], prefix);
    away = m_pairBackoff[c];
  }
  // Both in order: a word of a triple takes the triple's value, the rest
  // the pair's below the triples' backoff.
  while (p < pEnd || t < tEnd) {
    // With triples for words 4 and 9 and pairs for 4, 6 and 9, this gives 4 from the triple, 6
    // from the pair and 9 from the triple. A triple's word with no pair of its own is taken as
    // well.
    if (t < tEnd && (p == pEnd || m_tripleNext[t] <= m_pairNext[p])) {
      // Steps over the pair of the same word, which would otherwise be offered twice.
      if (p < pEnd && m_pairNext[p] == m_tripleNext[t]) ++p;
      out.push_back({m_tripleNext[t], m_tripleLogProb[t]});
      ++t;
    } else {
      out.push_back({m_pairNext[p], away + m_pairLogProb[p]});
      ++p;
    }
  }
}

}  // namespace tavrel
