// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/word_list.h"

#include <algorithm>
#include <charconv>

#include "recognition/letters.h"
#include "recognition/text_file.h"
#include "words/built_in.h"

namespace tavrel {

extern const char kEnglishWordText[], kGermanWordText[], kFrenchWordText[], kSpanishWordText[];

namespace {

// A word written once in this run ranks with the list's tenth word: it
// is likely to come again, and a person's own words are often not in it.
constexpr std::uint64_t kWrittenBoost = 1'000'000;
// Up to this many words of a prefix are looked at one by one; for more, the
// list's order by count finds the best sooner.
constexpr std::ptrdiff_t kScanAll = 512;

}  // namespace

bool WordList::Parse(std::string_view text, const std::string& name, WordList& out,
                     std::string& error) {
  // By the small form: the count, and the word as written with that count.
  std::map<std::string, std::pair<std::uint64_t, std::string>> counts;
  const bool read = ForEachLine(text, name, error, [&counts](std::string_view line, const auto& fail) {
    const std::size_t tab = line.find('\t');
    const std::string_view word = line.substr(0, tab);
    if (!IsWord(word)) return fail("a word is letters only, not '" + Printable(word) + "'");
    std::uint64_t count = 1;
    if (tab != std::string_view::npos) {
      const std::string_view c = line.substr(tab + 1);
      const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), count);
      if (c.empty() || ec != std::errc() || ptr != c.data() + c.size()) {
        return fail("the count after the tab must be a whole number from 0 to "
                    "18446744073709551615, not '" + Printable(c) + "'");
      }
    }
    // A word listed twice keeps its larger count, and is written as it is
    // written with that count ("Essen" or "essen").
    auto& [kept, written] = counts[SmallWord(word)];
    if (written.empty() || count > kept) {
      kept = count;
      written = word;
    }
    return true;
  });
  if (!read) return false;
  if (counts.size() > UINT32_MAX) {
    error = name + ": more than 4294967295 words";
    return false;
  }
  WordList list;
  list.m_entries.reserve(counts.size());
  for (auto& [word, kept] : counts) {
    list.m_entries.push_back({word, kept.first, kept.second == word ? std::string() : std::move(kept.second)});
  }
  list.m_byCount.resize(list.m_entries.size());
  for (std::uint32_t i = 0; i < list.m_byCount.size(); ++i) list.m_byCount[i] = i;
  // Stable: equal counts stay in the order of their words.
  std::stable_sort(list.m_byCount.begin(), list.m_byCount.end(),
                   [&e = list.m_entries](std::uint32_t a, std::uint32_t b) {
                     return e[a].count > e[b].count;
                   });
  out = std::move(list);
  return true;
}

bool WordList::Load(const std::string& path, WordList& out, std::string& error) {
  std::string text;
  if (!ReadTextFile(path, text)) {
    error = "cannot read the word list " + path;
    return false;
  }
  return Parse(text, path, out, error);
}

const WordList& WordList::BuiltIn(Language language) {
  const auto parse = [](const char* text) {
    WordList l;
    std::string error;
    // Checked by the tests: each built-in list always parses.
    Parse(text, "built-in word list", l, error);
    return l;
  };
  return BuiltInFor<WordList>(language, {kEnglishWordText, kGermanWordText, kFrenchWordText, kSpanishWordText}, parse);
}

std::vector<WordList::Entry>::const_iterator WordList::LowerBound(std::string_view word) const {
  return std::lower_bound(m_entries.begin(), m_entries.end(), word,
                          [](const Entry& e, std::string_view w) { return e.word < w; });
}

const WordList::Entry* WordList::Find(std::string_view word) const {
  const auto it = LowerBound(word);
  return it != m_entries.end() && it->word == word ? &*it : nullptr;
}

std::uint64_t Completer::Score(const std::string& word, std::uint64_t count) const {
  const auto written = m_written.find(word);
  const std::uint64_t times = written == m_written.end() ? 0 : written->second;
  // No overflow: a count near the top stays there.
  const std::uint64_t boost = times * kWrittenBoost;
  return count > UINT64_MAX - boost ? UINT64_MAX : count + boost;
}

std::uint32_t Completer::TimesWritten(std::string_view word) const {
  const auto it = m_written.find(word);
  return it == m_written.end() ? 0 : it->second;
}

std::vector<std::string> Completer::Candidates(std::string_view prefix, std::size_t n,
                                               bool anyWord) const {
  struct Scored {
    std::uint64_t score;
    const std::string* word;
  };
  std::vector<Scored> best;
  const auto consider = [&](const std::string& word, std::uint64_t count) {
    if (word.size() <= prefix.size()) return;
    const Scored s{Score(word, count), &word};
    // Higher score first; between equals, the word first in the alphabet.
    const auto before = [](const Scored& a, const Scored& b) {
      return a.score != b.score ? a.score > b.score : *a.word < *b.word;
    };
    if (best.size() == n && !before(s, best.back())) return;
    best.insert(std::upper_bound(best.begin(), best.end(), s, before), s);
    if (best.size() > n) best.pop_back();
  };
  if (n == 0 || (prefix.empty() && !anyWord)) return {};
  const auto& entries = m_list.Entries();
  const auto from = [this](std::string_view word) { return m_list.LowerBound(word); };
  // The words that begin with the prefix lie together.
  auto lo = entries.begin(), hi = entries.end();
  if (!prefix.empty()) {
    std::string past(prefix);
    past.back() = static_cast<char>(past.back() + 1);
    lo = from(prefix);
    hi = from(past);
  }
  if (hi - lo <= kScanAll) {
    for (auto it = lo; it != hi; ++it) {
      if (!m_written.contains(it->word)) consider(it->word, it->count);
    }
  } else {
    // Many words: the most written come first, and the first n found that
    // this run has not raised are the list's best. Those it raised come below.
    const auto first = static_cast<std::uint32_t>(lo - entries.begin());
    const auto last = static_cast<std::uint32_t>(hi - entries.begin());
    std::size_t found = 0;
    for (const std::uint32_t i : m_list.ByCount()) {
      if (i < first || i >= last || m_written.contains(entries[i].word)) continue;
      consider(entries[i].word, entries[i].count);
      if (++found == n) break;
    }
  }
  // Words of this run: raised, and some the list lacks.
  for (auto w = m_written.lower_bound(prefix); w != m_written.end() && w->first.starts_with(prefix);
       ++w) {
    const auto listed = from(w->first);
    consider(w->first, listed != entries.end() && listed->word == w->first ? listed->count : 0);
  }
  std::vector<std::string> out;
  for (const Scored& s : best) out.push_back(*s.word);
  return out;
}

void Completer::Written(std::string_view word) {
  if (word.empty()) return;
  auto it = m_written.find(word);
  if (it == m_written.end()) it = m_written.emplace(std::string(word), 0).first;
  if (it->second < UINT32_MAX) {
    ++it->second;
    ++m_total;
  }
}

void Completer::Unwritten(std::string_view word) {
  const auto it = m_written.find(word);
  if (it == m_written.end()) return;
  --m_total;
  if (--it->second == 0) m_written.erase(it);
}

}  // namespace tavrel
