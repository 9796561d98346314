// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The alphabet: every key of the character table, as the corners of its
// stroke, first corner first. Built into the program; nothing loads it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "recognition/square.h"

namespace tavrel {
namespace {

using Entry = TableEntry;

template <typename... Corners>
constexpr SequenceCode Seq(Corners... corners) {
  SequenceCode code = 0;
  ((code = code * 16 + corners), ...);
  return code;
}

constexpr std::array<Entry, 150> kUnsorted{{
    {Seq(BL, TL, BR), 'a'},
    {Seq(BL, TR, BR), 'a'},
    {Seq(BL, TL, BR, BL), 'a'},
    {Seq(BL, TR, BR, BL), 'a'},
    {Seq(TR, TL, BL, BR, TR, BR), 'a'},
    {Seq(TL, BL, BR, BL), 'b'},
    {Seq(TL, BL, TL, BR, BL), 'b'},
    {Seq(TL, BL, TR, BR, BL), 'b'},
    {Seq(BL, TL, BL, BR, BL), 'b'},
    {Seq(BL, BR, BL, TL, BL), 'b'},
    {Seq(TL, TR, TL, BL, BR, BL), 'b'},
    {Seq(BL, TL, TR, TL, BR, BL), 'b'},
    {Seq(BL, TL, TR, BL, BR, BL), 'b'},
    {Seq(BL, TR, BR, BL, TL, BL), 'b'},
    {Seq(TL, BL, TL, TR, TL, BR, BL), 'b'},
    {Seq(TL, BL, TL, TR, BL, BR, BL), 'b'},
    {Seq(TR, TL, BL, BR), 'c'},
    {Seq(TR, BR, BL, BR), 'd'},
    {Seq(TR, BR, TL, BL, BR), 'd'},
    {Seq(TR, BR, TR, BL, BR), 'd'},
    {Seq(BR, TR, BR, BL, BR), 'd'},
    {Seq(BR, BL, BR, TR, BR), 'd'},
    {Seq(BL, TL, TR, BR, BL), 'd'},
    {Seq(TL, BL, TL, TR, BR, BL), 'd'},
    {Seq(BR, TL, BL, BR, TR, BR), 'd'},
    {Seq(TR, TL, BR), 'e'},
    {Seq(TR, BL, BR), 'e'},
    {Seq(TL, TR, TL, BL, BR), 'e'},
    {Seq(TR, TL, TR, BL, BR), 'e'},
    {Seq(TR, TL, BR, BL, BR), 'e'},
    {Seq(BR, BL, TL, TR, BL), 'e'},
    {Seq(BL, TR, TL, BL, BR), 'e'},
    {Seq(TR, TL, BL), 'f'},
    {Seq(TR, TL, TR, BL), 'g'},
    {Seq(TR, TL, TR, BR, BL), 'g'},
    {Seq(TR, TL, TR, BR, BL, BR), 'g'},
    {Seq(TR, TL, BR, TR, BR, BL), 'g'},
    {Seq(TR, TL, BL, BR, BL, BR), 'g'},
    {Seq(TR, BL, TL, TR, BR, BL), 'g'},
    {Seq(TR, BL, BR, TR, BR, BL), 'g'},
    {Seq(TR, TL, BR, TR, BR, BL, BR), 'g'},
    {Seq(TR, TL, BL, BR, TR, BR, BL), 'g'},
    {Seq(TR, BL, TL, TR, BR, BL, BR), 'g'},
    {Seq(TR, BL, BR, TR, BR, BL, BR), 'g'},
    {Seq(TR, TL, BL, BR, TR, BR, BL, BR), 'g'},
    {Seq(TL, BL, TL, BR), 'h'},
    {Seq(TL, BL, TR, BR), 'h'},
    {Seq(TL, BL, TL, TR, BR), 'h'},
    {Seq(TL, BL), 'i'},
    {Seq(TR, BR, BL), 'j'},
    {Seq(TL, BL, TR, BL), 'k'},
    {Seq(TL, BL, TL, BL, BR), 'k'},
    {Seq(TL, BL, TR, TL, BR), 'k'},
    {Seq(TL, BL, TR, BL, BR), 'k'},
    {Seq(TL, BL, BR, BL, BR), 'k'},
    {Seq(TL, BL, BR), 'l'},
    {Seq(BL, TL, BR, TR, BR), 'm'},
    {Seq(BL, TL, BL, TL, BR), 'm'},
    {Seq(BL, TL, BL, TR, BR), 'm'},
    {Seq(BL, TR, BR, TR, BR), 'm'},
    {Seq(TL, BL, TL, BR, TR, BR), 'm'},
    {Seq(TL, BL, TL, BL, TL, BR), 'm'},
    {Seq(TL, BL, TL, BL, TR, BR), 'm'},
    {Seq(TL, BL, TR, BR, TR, BR), 'm'},
    {Seq(BL, TL, TR, BR, TR, BR), 'm'},
    {Seq(BL, TL, BL, TL, TR, BR), 'm'},
    {Seq(TL, BL, TL, TR, BR, TR, BR), 'm'},
    {Seq(TL, BL, TL, BL, TL, TR, BR), 'm'},
    {Seq(BL, TL, TR, BR), 'n'},
    {Seq(BL, TL, BR, TR), 'n'},
    {Seq(BL, TR, BR, TR), 'n'},
    {Seq(TL, BL, TL, BR, TR), 'n'},
    {Seq(BL, TL, TR, BR, TR), 'n'},
    {Seq(TR, TL, BL, BR, TR), 'o'},
    {Seq(TR, BR, BL, TL, TR), 'o'},
    {Seq(TL, TR, TL, BL), 'p'},
    {Seq(BL, TL, TR, BL), 'p'},
    {Seq(TL, TR, BL, TL, BL), 'p'},
    {Seq(TL, BL, TL, TR, BL), 'p'},
    {Seq(BR, TR, TL, BR), 'q'},
    {Seq(TR, TL, TR, BR, TR), 'q'},
    {Seq(TR, TL, BR, TR, BR), 'q'},
    {Seq(TR, BR, TR, TL, TR), 'q'},
    {Seq(TR, BR, TR, TL, BR), 'q'},
    {Seq(TL, TR, BR, BL, TL, TR), 'q'},
    {Seq(TL, TR, BR, BL, TL, BR), 'q'},
    {Seq(TL, BL, BR, TR, TL, TR), 'q'},
    {Seq(TL, BL, BR, TR, TL, BR), 'q'},
    {Seq(BL, TL, TR, BR, BL, BR), 'q'},
    {Seq(BL, BR, TR, TL, BL, BR), 'q'},
    {Seq(TR, TL, BL, BR, TR, TL, TR), 'q'},
    {Seq(TR, TL, BL, BR, TR, TL, BR), 'q'},
    {Seq(BL, TL, TR), 'r'},
    {Seq(TL, BL, TL, TR), 'r'},
    {Seq(BL, TL, TR, TL, BR), 'r'},
    {Seq(BL, TL, TR, BL, BR), 'r'},
    {Seq(TL, BL, TL, TR, TL, BR), 'r'},
    {Seq(TL, BL, TL, TR, BL, BR), 'r'},
    {Seq(TR, TL, BR, BL), 's'},
    {Seq(TL, TR, BR), 't'},
    {Seq(TL, BL, BR, TR), 'u'},
    {Seq(TL, BR, TR), 'v'},
    {Seq(TL, BL, TR), 'v'},
    {Seq(TL, BR, TR, BR, TR), 'w'},
    {Seq(TL, BL, TR, BR, TR), 'w'},
    {Seq(TL, BL, TL, BL, BR, TR), 'w'},
    {Seq(TL, BL, BR, TR, BR, TR), 'w'},
    {Seq(TL, BR, TR, BL), 'x'},
    {Seq(TL, BR, BL, TR), 'x'},
    {Seq(TR, BL, TL, BR), 'x'},
    {Seq(TL, BR, TR, BR), 'y'},
    {Seq(TL, BR, TR, BR, BL), 'y'},
    {Seq(TL, BL, BR, TR, BR, BL), 'y'},
    {Seq(TL, TR, BL, BR), 'z'},
    {Seq(TR, TL, BL, BR, TR, BL), '0'},
    {Seq(TR, BR, BL, TL, TR, BL), '0'},
    {Seq(TR, BR), '1'},
    {Seq(BL, TR, BL, BR), '2'},
    {Seq(TL, TR, BR, BL, BR), '2'},
    {Seq(TL, TR, BL, TL, BR), '2'},
    {Seq(TL, TR, BR, TL, BL, BR), '2'},
    {Seq(TL, TR, BR, BL), '3'},
    {Seq(TL, TR, TL, BR, BL), '3'},
    {Seq(TL, TR, BL, BR, BL), '3'},
    {Seq(TL, TR, TL, TR, BR, BL), '3'},
    {Seq(TL, TR, BR, BL, BR, BL), '3'},
    {Seq(TR, BL, BR, TR), '4'},
    {Seq(BR, BL, TR, BR), '4'},
    {Seq(TL, BL, BR, TR, BR), '4'},
    {Seq(TR, BL, BR, TR, BR), '4'},
    {Seq(BR, TL, BR, BL), '5'},
    {Seq(TR, TL, BR, TR, BL), '5'},
    {Seq(TR, TL, BL, BR, BL), '5'},
    {Seq(TR, TL, BL, TR, BR, BL), '5'},
    {Seq(TR, BL, BR, BL), '6'},
    {Seq(TL, TR, BL), '7'},
    {Seq(TR, TL, BR, BL, TR), '8'},
    {Seq(TR, BL, BR, TL, TR), '8'},
    {Seq(TL, TR, TL, BR, BL, BR), '8'},
    {Seq(TR, TL, TR, BL, BR, BL), '8'},
    {Seq(TR, TL, TR, BR), '9'},
    {Seq(TL, TR), ' '},
    {Seq(BL, BR), ' '},
    {Seq(BR), '.'},
    {Seq(TR, TL), '\b'},
    {Seq(BR, BL), '\b'},
    {Seq(TL, BR), '\t'},
    {Seq(TR, BL), '\n'},
    {Seq(BL, TR, TL, BR), 23},
    {Seq(BR, BL, TL, TR), 231},
}};

constexpr std::array<Entry, 150> Sorted(std::array<Entry, 150> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.code < b.code; });
  return entries;
}

constexpr std::array<Entry, 150> kTable = Sorted(kUnsorted);

constexpr bool KeysAreUnique() {
  for (std::size_t i = 1; i < kTable.size(); ++i) {
    if (kTable[i - 1].code == kTable[i].code) return false;
  }
  return true;
}
static_assert(KeysAreUnique(), "a corner sequence stands twice in the table");

constexpr SequenceCode kSmallestKey = Seq(BR);
constexpr SequenceCode kLargestKey = Seq(TR, TL, BL, BR, TR, BR, BL, BR);
static_assert(kTable.front().code == kSmallestKey && kTable.back().code == kLargestKey);

}  // namespace

std::span<const TableEntry> CharacterTable() { return kTable; }

std::vector<std::int32_t> CornersOf(SequenceCode code) {
  std::vector<std::int32_t> corners;
  for (auto rest = static_cast<std::uint64_t>(code); rest != 0; rest >>= 4) {
    corners.insert(corners.begin(), static_cast<std::int32_t>(rest & 0xF));
  }
  return corners;
}

std::uint8_t CSquare::LookupCharacter(SequenceCode code) {
  // Negative codes and every code of more than eight digits end here.
  if ((static_cast<std::uint64_t>(code) >> 32) != 0) return 0;
  if (code < kSmallestKey || code > kLargestKey) return 0;
  const auto it = std::lower_bound(kTable.begin(), kTable.end(), code,
                                   [](const Entry& e, SequenceCode c) { return e.code < c; });
  return (it != kTable.end() && it->code == code) ? it->value : 0;
}

}  // namespace tavrel
