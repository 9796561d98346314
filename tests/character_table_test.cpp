// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "recognition/square.h"
#include "recognition/view.h"

namespace tavrel {
namespace {

// Every corner sequence of one to eight corners with no corner twice in a
// row: the whole space of strokes that can yield a character.
std::vector<std::vector<std::int32_t>> AllSequences() {
  std::vector<std::vector<std::int32_t>> out, frontier{{}};
  for (int length = 1; length <= 8; ++length) {
    std::vector<std::vector<std::int32_t>> next;
    for (const auto& s : frontier) {
      for (std::int32_t c : {TL, TR, BR, BL}) {
        if (!s.empty() && s.back() == c) continue;
        next.push_back(s);
        next.back().push_back(c);
      }
    }
    out.insert(out.end(), next.begin(), next.end());
    frontier = std::move(next);
  }
  return out;
}

SequenceCode Code(const std::vector<std::int32_t>& corners) {
  SequenceCode code = 0;
  for (std::int32_t c : corners) code = code * 16 + c;
  return code;
}

// The listing that the chart and the trace generator read is the table the
// lookup uses, and a code's corners make the code again.
TEST(CharacterTable, ListsEveryKeyItLooksUp) {
  std::size_t found = 0;
  for (const auto& s : AllSequences()) found += CSquare::LookupCharacter(Code(s)) != 0;
  ASSERT_EQ(CharacterTable().size(), found);
  SequenceCode previous = 0;
  for (const TableEntry& e : CharacterTable()) {
    EXPECT_GT(e.code, previous);
    previous = e.code;
    EXPECT_EQ(CSquare::LookupCharacter(e.code), e.value) << std::hex << e.code;
    EXPECT_EQ(Code(CornersOf(e.code)), e.code);
  }
  EXPECT_EQ(CornersOf(0x4282), (std::vector<std::int32_t>{BR, TR, BL, TR}));
  EXPECT_TRUE(CornersOf(0).empty());
}

TEST(CharacterTable, HasTheShapeOfTheAlphabet) {
  std::array<int, 9> entriesByLength{};
  std::map<int, int> entriesByValue;
  int endingInTL = 0;
  for (const auto& s : AllSequences()) {
    const std::uint8_t v = CSquare::LookupCharacter(Code(s));
    if (v == 0) continue;
    ++entriesByLength[s.size()];
    ++entriesByValue[v];
    if (s.back() == TL) ++endingInTL;
  }
  EXPECT_EQ(entriesByLength, (std::array<int, 9>{0, 1, 8, 12, 32, 49, 37, 10, 1}));
  EXPECT_EQ(endingInTL, 1);  // TR TL, backspace
  const std::map<int, int> expected{
      {'a', 5}, {'b', 11}, {'c', 1}, {'d', 8},  {'e', 7},  {'f', 1}, {'g', 12}, {'h', 3},
      {'i', 1}, {'j', 1},  {'k', 5}, {'l', 1},  {'m', 12}, {'n', 5}, {'o', 2},  {'p', 4},
      {'q', 13}, {'r', 6}, {'s', 1}, {'t', 1},  {'u', 1},  {'v', 2}, {'w', 4},  {'x', 3},
      {'y', 3}, {'z', 1},  {'0', 2}, {'1', 1},  {'2', 4},  {'3', 5}, {'4', 4},  {'5', 4},
      {'6', 1}, {'7', 1},  {'8', 4}, {'9', 1},  {' ', 2},  {'.', 1}, {'\b', 2}, {'\t', 1},
      {'\n', 1}, {23, 1},  {231, 1},
  };
  EXPECT_EQ(entriesByValue, expected);
}

TEST(CharacterTable, Lookups) {
  struct Row {
    SequenceCode code;
    std::uint8_t value;
  } rows[] = {
      {0x4, '.'},       {0x8, 0},          {0x1, 0},          {0x2, 0},
      {0x0, 0},         {0x3, 0},          {0x21, '\b'},      {0x48, '\b'},
      {0x12, ' '},      {0x84, ' '},       {0x14, '\t'},      {0x28, '\n'},
      {0x18, 'i'},      {0x24, '1'},       {0x2184, 'c'},     {0x124, 't'},
      {0x21842484, 'g'}, {0x21842485, 0},  {0x21842488, 0},   {0xFFFFFFFF, 0},
      {0x4184, 0},      {0x13, 0},         {0x82, 0},         {0x4812, 231},
      {0x8214, 23},     {0x124812481, 0},  // nine corners
      {0x100000004, 0}, {-1, 0},           {INT64_MIN, 0},    {INT64_MIN + 4, 0},
      {0x824, 'a'},     {0x284, 'e'},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CSquare::LookupCharacter(r.code), r.value) << std::hex << r.code;
  }
}

// Each key, drawn as a stroke through the square, gives its character;
// with one more top-left corner a letter gives its capital and anything
// else gives nothing.
TEST(CharacterTable, EveryKeyThroughTheRecorderWithAndWithoutCapital) {
  struct NullView : View {
    void DrawDot(Point, Rgb) override {}
    void Invalidate() override {}
  } view;
  const std::map<std::int32_t, Point> at{{TL, {5, 5}}, {TR, {195, 5}}, {BR, {195, 195}}, {BL, {5, 195}}};
  CSquare square({0, 0, 200, 200});
  int keys = 0, capitals = 0;
  for (const auto& s : AllSequences()) {
    const std::uint8_t v = CSquare::LookupCharacter(Code(s));
    if (v == 0 || s.back() == TL) continue;
    ++keys;
    for (std::int32_t c : s) square.AddPoint(at.at(c), view);
    EXPECT_EQ(square.EndStroke(), CharacterOfByte(v));
    for (std::int32_t c : s) square.AddPoint(at.at(c), view);
    square.AddPoint(at.at(TL), view);
    const bool letter = v >= 'a' && v <= 'z';
    EXPECT_EQ(square.EndStroke(), letter ? Character(v - 32) : 0) << std::hex << Code(s);
    capitals += letter;
  }
  EXPECT_EQ(keys, 149);
  EXPECT_EQ(capitals, 114);  // every letter key
}

}  // namespace
}  // namespace tavrel
