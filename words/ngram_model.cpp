// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/ngram_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>

#include "recognition/letters.h"
#include "recognition/text_file.h"

namespace tavrel {

extern const char kEnglishNgramText[];

namespace {

bool IsWord(std::string_view w) {
  return w == NgramModel::kStart ||
         (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
}

bool ReadNumber(std::string_view text, float& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t at = text.find(by);
    out.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return out;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

bool NgramModel::Parse(std::string_view text, const std::string& name, NgramModel& out,
                       std::string& error) {
  struct Gram {
    std::array<std::uint32_t, 3> ids;
    float logProb, backoff;
  };
  std::vector<std::string_view> words;
  std::vector<std::array<float, 2>> wordValues;
  std::vector<Gram> pairs, triples;
  std::unordered_map<std::string_view, std::uint32_t> known;
  std::size_t lineNo = 0, order = 1;
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    ++lineNo;
    if (line.empty()) continue;
    const auto fail = [&](const std::string& what) {
      error = name + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    const std::vector<std::string_view> fields = Split(line, '\t');
    const std::vector<std::string_view> gram = Split(fields[0], ' ');
    if (gram.size() > 3) return fail("an n-gram is one to three words, not '" + Printable(fields[0]) + "'");
    for (const std::string_view w : gram) {
      if (!IsWord(w)) return fail("a word is letters a to z only, or <s>, not '" + Printable(w) + "'");
    }
    const std::size_t want = gram.size() < 3 ? 3 : 2;
    if (fields.size() != want) {
      return fail("'" + Printable(fields[0]) + "' takes " + (want == 3 ? "two numbers" : "one number") +
                  " after it, each after a tab");
    }
    std::array<float, 2> values{0, 0};
    for (std::size_t i = 1; i < fields.size(); ++i) {
      if (!ReadNumber(fields[i], values[i - 1])) {
        return fail("not a number: '" + Printable(fields[i]) + "'");
      }
    }
    if (values[0] > 0) return fail("a log10 probability is 0 or less, not '" + Printable(fields[1]) + "'");
    if (gram.size() < order) return fail("words come before pairs, and pairs before triples");
    order = gram.size();
    if (order == 1) {
      if (!known.emplace(gram[0], static_cast<std::uint32_t>(words.size())).second) {
        return fail("'" + Printable(gram[0]) + "' is given twice");
      }
      words.push_back(gram[0]);
      wordValues.push_back(values);
      continue;
    }
    Gram g{{0, 0, 0}, values[0], values[1]};
    for (std::size_t i = 0; i < order; ++i) {
      const auto it = known.find(gram[i]);
      if (it == known.end()) return fail("'" + Printable(gram[i]) + "' is not among the words above");
      g.ids[i] = it->second;
    }
    (order == 2 ? pairs : triples).push_back(g);
  }
  if (words.size() > UINT32_MAX / 2 || pairs.size() > UINT32_MAX / 2 || triples.size() > UINT32_MAX / 2) {
    error = name + ": too many n-grams";
    return false;
  }

  // Numbered in the order of their spelling.
  std::vector<std::uint32_t> byWord(words.size());
  for (std::uint32_t i = 0; i < byWord.size(); ++i) byWord[i] = i;
  std::sort(byWord.begin(), byWord.end(), [&](std::uint32_t a, std::uint32_t b) { return words[a] < words[b]; });
  std::vector<std::uint32_t> idOf(words.size());
  NgramModel m;
  for (std::uint32_t i = 0; i < byWord.size(); ++i) {
    idOf[byWord[i]] = i;
    m.m_words.emplace_back(words[byWord[i]]);
    m.m_logProb.push_back(wordValues[byWord[i]][0]);
    m.m_backoff.push_back(wordValues[byWord[i]][1]);
  }
  for (std::uint32_t i = 0; i < m.m_words.size(); ++i) m.m_ids.emplace(m.m_words[i], i);
  const auto renumber = [&](std::vector<Gram>& grams, std::size_t n) {
    for (Gram& g : grams) {
      for (std::size_t i = 0; i < n; ++i) g.ids[i] = idOf[g.ids[i]];
    }
    std::sort(grams.begin(), grams.end(), [](const Gram& a, const Gram& b) { return a.ids < b.ids; });
    return std::adjacent_find(grams.begin(), grams.end(),
                              [](const Gram& a, const Gram& b) { return a.ids == b.ids; }) == grams.end();
  };
  if (!renumber(pairs, 2) || !renumber(triples, 3)) {
    error = name + ": an n-gram is given twice";
    return false;
  }
  m.m_pairStart.assign(m.m_words.size() + 1, 0);
  for (const Gram& g : pairs) {
    ++m.m_pairStart[g.ids[0] + 1];
    m.m_pairNext.push_back(g.ids[1]);
    m.m_pairLogProb.push_back(g.logProb);
    m.m_pairBackoff.push_back(g.backoff);
  }
  for (std::size_t i = 1; i < m.m_pairStart.size(); ++i) m.m_pairStart[i] += m.m_pairStart[i - 1];
  m.m_tripleStart.assign(m.m_pairNext.size() + 1, 0);
  for (const Gram& g : triples) {
    const std::int64_t pair = m.Pair(g.ids[0], g.ids[1]);
    if (pair < 0) {
      error = name + ": the triple '" + m.m_words[g.ids[0]] + " " + m.m_words[g.ids[1]] + " " +
              m.m_words[g.ids[2]] + "' has no pair of its first two words";
      return false;
    }
    ++m.m_tripleStart[static_cast<std::size_t>(pair) + 1];
    m.m_tripleNext.push_back(g.ids[2]);
    m.m_tripleLogProb.push_back(g.logProb);
  }
  for (std::size_t i = 1; i < m.m_tripleStart.size(); ++i) m.m_tripleStart[i] += m.m_tripleStart[i - 1];
  out = std::move(m);
  return true;
}

const NgramModel& NgramModel::BuiltIn() {
  static const NgramModel model = [] {
    NgramModel m;
    std::string error;
    // Checked by the tests: the built-in model always parses.
    Parse(kEnglishNgramText, "built-in model", m, error);
    return m;
  }();
  return model;
}

std::int64_t NgramModel::Id(std::string_view word) const {
  const auto it = m_ids.find(word);
  return it == m_ids.end() ? -1 : static_cast<std::int64_t>(it->second);
}

std::int64_t NgramModel::Pair(std::int64_t first, std::int64_t second) const {
  if (first < 0 || second < 0) return -1;
  const auto begin = m_pairNext.begin() + m_pairStart[static_cast<std::size_t>(first)];
  const auto end = m_pairNext.begin() + m_pairStart[static_cast<std::size_t>(first) + 1];
  const auto it = std::lower_bound(begin, end, static_cast<std::uint32_t>(second));
  return it != end && *it == second ? it - m_pairNext.begin() : -1;
}

float NgramModel::LogProb(std::int64_t before, std::int64_t last, std::uint32_t word) const {
  const std::int64_t context = Pair(before, last);
  if (context >= 0) {
    const auto c = static_cast<std::size_t>(context);
    const auto begin = m_tripleNext.begin() + m_tripleStart[c];
    const auto end = m_tripleNext.begin() + m_tripleStart[c + 1];
    const auto it = std::lower_bound(begin, end, word);
    if (it != end && *it == word) return m_tripleLogProb[static_cast<std::size_t>(it - m_tripleNext.begin())];
  }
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
  return {static_cast<std::uint32_t>(lo - next.begin()), static_cast<std::uint32_t>(hi - next.begin())};
}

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
    if (t < tEnd && (p == pEnd || m_tripleNext[t] <= m_pairNext[p])) {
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
