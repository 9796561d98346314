// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/learned_words.h"

#include <algorithm>
#include <charconv>

#include "recognition/letters.h"
#include "recognition/text_file.h"

namespace tavrel {
namespace {

// Counts how often words, and pairs of words, were written, in two ordered maps that Parse fills
// from text and Format writes out again. Written raises the counts and Unwritten lowers them,
// while a word new to everything waits in m_pending until it has been written often enough. A
// pair's key is its two words apart by a space, the same form as its entry in the text, so both
// maps share one format. m_total is the sum of the single words' counts alone, and whatever
// changes m_words has to keep it so.
std::string PairKey(std::string_view before, std::string_view word) {
  std::string key(before);
  key += ' ';
  key += word;
  return key;
}

// One less, and gone at 0.
template <typename Map>
bool Lower(Map& map, std::string_view key) {
  const auto it = map.find(key);
  if (it == map.end()) return false;
  if (--it->second == 0) map.erase(it);
  return true;
}

}  // namespace

bool LearnedWords::Parse(std::string_view text, const std::string& name, LearnedWords& out,
                         std::string& error) {
  LearnedWords learned;
  const bool read = ForEachLine(text, name, error, [&learned](std::string_view line, const auto& fail) {
    const std::size_t tab = line.find('\t');
    // Without a tab this is the whole line, and the empty count then fails below.
    const std::string_view entry = line.substr(0, tab);
    const std::size_t space = entry.find(' ');
    const std::string_view first = entry.substr(0, space);
    const std::string_view second = space == std::string_view::npos ? "" : entry.substr(space + 1);
    if (!IsWord(first, true) || (space != std::string_view::npos && !IsWord(second, true))) {
      return fail("an entry is a word, or two apart by a space, of small letters, not '" +
                  Printable(entry) + "'");
    }
    std::uint64_t count = 0;
    const std::string_view c = tab == std::string_view::npos ? "" : line.substr(tab + 1);
    const auto [ptr, ec] = std::from_chars(c.data(), c.data() + c.size(), count);
    // The number has to reach the end of the line, so "12x" is refused and not read as 12.
    if (c.empty() || ec != std::errc() || ptr != c.data() + c.size() || count == 0 ||
        count > UINT32_MAX) {
      return fail("after the tab comes how often, a whole number from 1 to 4294967295, not '" +
                  Printable(c) + "'");
    }
    auto& map = space == std::string_view::npos ? learned.m_words : learned.m_pairs;
    if (!map.emplace(std::string(entry), count).second) {
      return fail("'" + Printable(entry) + "' is given twice");
    }
    if (space == std::string_view::npos) learned.m_total += count;
    return true;
  });
  if (!read) return false;
  // This replaces the words waiting in `out` and its change flag too, so TakeChanged says false
  // right after a reading.
  out = std::move(learned);
  return true;
}

std::string LearnedWords::Format() const {
  std::string out;
  for (const auto* map : {&m_words, &m_pairs}) {
    for (const auto& [entry, count] : *map) out += entry + '\t' + std::to_string(count) + '\n';
  }
  return out;
}

void LearnedWords::Written(std::string_view before, std::string_view word, bool known) {
  if (!IsWord(word, true)) return;
  // Before this word comes in, so that it is not aged away at once.
  if (Entries() + 2 > kMostEntries) Age();
  if (!known && !m_words.contains(word)) {
    // New: learned at its second time.
    auto it = m_pending.find(word);
    if (it == m_pending.end()) it = m_pending.emplace(std::string(word), 0).first;
    if (++it->second < kTimesForNew) return;
    m_pending.erase(it);
    // The writings that only waited are credited here: with kTimesForNew at 2 that is 1, and the
    // step below makes it 2.
    m_words[std::string(word)] += kTimesForNew - 1;
    m_total += kTimesForNew - 1;
  }
  auto& count = m_words[std::string(word)];
  // A count stops at the largest that Parse accepts, so that what Format writes can be read back.
  if (count >= UINT32_MAX) return;
  ++count;
  ++m_total;
  if (IsWord(before, true)) {
    auto& pair = m_pairs[PairKey(before, word)];
    pair = std::min<std::uint64_t>(pair + 1, UINT32_MAX);
  }
  m_changed = true;
}

void LearnedWords::Unwritten(std::string_view before, std::string_view word) {
  // Words still waiting are not part of m_total or of what Format writes, so neither the total nor
  // m_changed moves.
  if (Lower(m_pending, word)) return;
  // The word may have been aged away since. Returning here keeps the unsigned m_total from falling
  // below the sum it stands for.
  if (!Lower(m_words, word)) return;
  --m_total;
  if (IsWord(before, true)) Lower(m_pairs, PairKey(before, word));
  m_changed = true;
}

void LearnedWords::Forget() {
  m_changed = m_changed || !m_words.empty() || !m_pairs.empty();
  m_words.clear();
  m_pairs.clear();
  m_pending.clear();
  m_total = 0;
}

std::uint64_t LearnedWords::Count(std::string_view word) const {
  const auto it = m_words.find(word);
  return it == m_words.end() ? 0 : it->second;
}

std::uint64_t LearnedWords::Count(std::string_view before, std::string_view word) const {
  const auto it = m_pairs.find(PairKey(before, word));
  return it == m_pairs.end() ? 0 : it->second;
}

bool LearnedWords::TakeChanged() {
  const bool changed = m_changed;
  m_changed = false;
  return changed;
}

void LearnedWords::Age() {
  // Halved until there is room for as many again as a quarter of the most.
  while (Entries() > kMostEntries * 3 / 4) {
    // Summed anew in each round, because every count rounds down by itself: 3 and 1 become 1 and
    // 0, a total of 1 and not half of 4.
    m_total = 0;
    for (auto* map : {&m_words, &m_pairs}) {
      for (auto it = map->begin(); it != map->end();) {
        it->second /= 2;
        if (map == &m_words) m_total += it->second;
        it = it->second == 0 ? map->erase(it) : std::next(it);
      }
    }
  }
}

}  // namespace tavrel
