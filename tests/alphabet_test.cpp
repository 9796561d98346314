// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/alphabet.h"
#include "recognition/letters.h"
#include "recognition/text_file.h"

namespace tavrel {
namespace {

TEST(Letters, CapitalsAccentsAndUtf8) {
  const struct {
    Character small, capital;
  } capitals[] = {
      {'a', 'A'},     {'z', 'Z'},     {0xE9, 0xC9},   {0xF8, 0xD8},   {0xFE, 0xDE},   {0xFF, 0x178},
      {0xDF, 0x1E9E}, {0x107, 0x106}, {0x142, 0x141}, {0x17E, 0x17D}, {0x153, 0x152}, {0x3B1, 0x391},
      {0x3C2, 0x3A3}, {0x436, 0x416}, {0x451, 0x401}, {'1', 0},       {'.', 0},       {0xC9, 0},
      {0xF7, 0},      {0x301, 0},     {BareByte(231), 0},
  };
  for (const auto& c : capitals) EXPECT_EQ(CapitalOf(c.small), c.capital) << CodePointName(c.small);

  const struct {
    Character accent, letter, result;
  } composed[] = {
      {0x301, 'e', 0xE9}, {0x301, 'E', 0xC9}, {0x308, 'u', 0xFC}, {0x308, 'O', 0xD6},
      {0x300, 'a', 0xE0}, {0x302, 'o', 0xF4}, {0x303, 'n', 0xF1}, {0x303, 'N', 0xD1},
      {0x327, 'c', 0xE7}, {0x30A, 'A', 0xC5}, {0x30C, 's', 0x161}, {0x301, 'b', 0},
      {0x301, '1', 0},    {0x308, 0xE9, 0},
  };
  for (const auto& c : composed) EXPECT_EQ(Compose(c.accent, c.letter), c.result) << CodePointName(c.result);
  EXPECT_EQ(SpacingForm(0x301), U"\u00B4");
  EXPECT_EQ(SpacingForm(0x35C), (std::u32string{0xA0, 0x35C}));  // no spacing form of its own

  for (const Character c : {Character{'a'}, Character{0xE9}, Character{0x20AC}, Character{0x1F600}}) {
    EXPECT_EQ(OneCharacter(Utf8(c)), c);
  }
  for (const char* bad : {"", "ab", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(OneCharacter(bad)) << bad;
  }
  EXPECT_EQ(Utf32("Grüße"), U"Grüße");
  EXPECT_FALSE(Utf32("Gr\xFC"));
  EXPECT_EQ(LastCharacterLength("a\xC3\xBC"), 2u);
  EXPECT_EQ(LastCharacterLength("\xE2\x82\xAC"), 3u);
  EXPECT_EQ(LastCharacterLength(""), 0u);

  // What a message may show of a file's bytes.
  const struct {
    std::string bytes, shown;
  } printable[] = {
      {"Grüße €", "Grüße €"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\x7F", "\\x09\\x7f"},
      {"\xC2\x85", "\\xc2\\x85"},           // a control character of Latin-1's range
      {"\xC3", "\\xc3"},                     // cut short at the end
      {"\xE2\x82x\xC3\xA9", "\\xe2\\x82xé"},  // cut short, then characters again
      {"\xC0\xAF\xED\xA0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},  // overlong, surrogate
  };
  for (const auto& p : printable) EXPECT_EQ(Printable(p.bytes), p.shown) << p.shown;
}

TEST(Alphabet, TableFilesAreReadOrRefusedWithTheLineAndTheReason) {
  std::string error;
  const std::optional<Alphabet> own = Alphabet::Parse(
      "\xEF\xBB\xBF# mine\r\nBR TR  ,\r\n\n  TL BL BR TR BL \xC3\xB8\nTR BR TR space\nBL TR U+0301\n"
      "BR TL BR TR newline\n",
      "own.table", error);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->Entries().size(), 5u);
  EXPECT_EQ(own->Lookup(0x42), ',');
  EXPECT_EQ(own->Lookup(0x18428), 0xF8);
  EXPECT_EQ(own->Lookup(0x242), ' ');
  EXPECT_EQ(own->Lookup(0x82), 0x301);
  EXPECT_EQ(own->Lookup(0x4142), '\n');
  EXPECT_EQ(own->Lookup(0x124), 0);  // not the built-in t: this table replaces it
  EXPECT_TRUE(own->HasAccents());

  const std::optional<Alphabet> more = Alphabet::Parse("include default\nBR TR ,\n", "more", error);
  ASSERT_TRUE(more) << error;
  EXPECT_EQ(more->Entries().size(), 151u);
  EXPECT_EQ(more->Lookup(0x124), 't');
  EXPECT_EQ(more->Lookup(0x4812), BareByte(231));

  const struct {
    const char* text;
    const char* message;
  } bad[] = {
      {"BR TX ,\n", "f:1: 'TX' is no corner: write TL, TR, BR or BL"},
      {"TL TR BR BL TL TR BR BL TR ,\n", "f:1: 9 corners: a sequence has at most 8"},
      {"BR TR ,\n# x\nBR TR ;\n", "f:3: BR TR is given twice (first on line 1)"},
      {"include default\nTL TR ,\n", "f:2: TL TR is in the included table already"},
      {"BR TR ab\n", "f:1: 'ab' is not one character (write it in UTF-8, as U+XXXX, or as space, "
                     "tab, backspace or newline)"},
      {"BR TR \xC3\n", "f:1: '\\xc3' is not one character (write it in UTF-8, as U+XXXX, or as "
                       "space, tab, backspace or newline)"},
      {"BR T\x01 ,\n", "f:1: 'T\\x01' is no corner: write TL, TR, BR or BL"},
      {"BR TR U+D800\n", "f:1: 'U+D800' is not one character (write it in UTF-8, as U+XXXX, or as "
                         "space, tab, backspace or newline)"},
      {"BR TR U+0007\n", "f:1: U+0007 is a control character (tab, backspace and newline have names)"},
      {"BR TR BL TR ,\n", "f:1: BR TR BL TR is the stroke into mouse mode"},
      {",\n", "f:1: no corners: a stroke begins in a corner (the quick flicks, without one, type "
              "space and backspace)"},
      {"BR TL ,\n", "f:1: BR TL ends in TL, which makes the letter before it a capital"},
      {"TR ,\n", "f:1: TR alone picks a word when word completion is on"},
      {"BR BR ,\n", "f:1: BR follows itself: a stroke records a corner once until it leaves it"},
      {"BR TR ,\ninclude default\n", "f:2: include comes before the first entry"},
      {"include everything\n", "f:1: include takes default or extended"},
      {"# nothing\n\n", "f: the table has no entries (one a line: corners, then the character)"},
  };
  for (const auto& b : bad) {
    error.clear();
    EXPECT_FALSE(Alphabet::Parse(b.text, "f", error)) << b.text;
    EXPECT_EQ(error, b.message);
  }
  // Every faulty line at once, in order; past twenty, how many more.
  std::string many = "BR TR ,\nBR TX ;\n";
  for (int i = 0; i < 22; ++i) many += "BR TR ;\n";
  EXPECT_FALSE(Alphabet::Parse(many, "f", error));
  std::vector<std::string> said;
  for (std::string_view rest = error; !rest.empty();) said.emplace_back(NextLine(rest));
  ASSERT_EQ(said.size(), 21u) << error;
  EXPECT_EQ(said[0], "f:2: 'TX' is no corner: write TL, TR, BR or BL");
  EXPECT_EQ(said[1], "f:3: BR TR is given twice (first on line 1)");
  EXPECT_EQ(said[19], "f:21: BR TR is given twice (first on line 1)");
  EXPECT_EQ(said[20], "f: and 3 more");

  EXPECT_FALSE(Alphabet::Load("/nonexistent/my.table", error));
  EXPECT_EQ(error, "cannot read the table file /nonexistent/my.table: check its name and that it "
                   "may be read, or give --table default or extended");
  EXPECT_FALSE(Alphabet::Load(std::filesystem::temp_directory_path().string(), error));
  EXPECT_EQ(error.rfind("cannot read the table file ", 0), 0u) << error;
}

// What a slip does: one corner added, dropped or changed, as the recorder
// would then record it.
std::set<SequenceCode> Slips(SequenceCode code) {
  const std::vector<std::int32_t> corners = CornersOf(code);
  std::set<SequenceCode> out;
  const auto add = [&out](std::vector<std::int32_t> s) {
    SequenceCode c = 0;
    for (const std::int32_t k : s) {
      if ((c & 0xF) != k) c = c * 16 + k;
    }
    if (c != 0) out.insert(c);
  };
  for (std::size_t i = 0; i <= corners.size(); ++i) {
    for (const std::int32_t k : {TL, TR, BR, BL}) {
      std::vector<std::int32_t> s = corners;
      s.insert(s.begin() + static_cast<std::ptrdiff_t>(i), k);
      add(s);
      if (i == corners.size()) continue;
      s = corners;
      s[i] = k;
      add(s);
    }
    if (i == corners.size()) continue;
    std::vector<std::int32_t> s = corners;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
    add(s);
  }
  out.erase(code);
  return out;
}

TEST(Alphabet, TheExtendedTableAddsToTheDefaultOnlyWhereNoSlipReachesAnEntry) {
  const Alphabet& extended = Alphabet::Extended();
  EXPECT_EQ(extended.Name(), "extended");
  // Every key of the default table, unchanged.
  for (const AlphabetEntry& e : Alphabet::Default().Entries()) EXPECT_EQ(extended.Lookup(e.code), e.value);
  // What a stroke can reach: every key, every letter's capital (one more
  // TL), the pick corners of word completion, the stroke into mouse mode.
  std::set<SequenceCode> reach{TL, TR, BL, kMouseModeStroke};
  for (const AlphabetEntry& e : extended.Entries()) {
    reach.insert(e.code);
    if (CapitalOf(e.value) != 0) reach.insert(e.code * 16 + TL);
  }
  std::size_t added = 0;
  for (const AlphabetEntry& e : extended.Entries()) {
    if (Alphabet::Default().Lookup(e.code) != 0) continue;
    ++added;
    std::set<SequenceCode> own{e.code};
    if (CapitalOf(e.value) != 0) own.insert(e.code * 16 + TL);
    for (const SequenceCode form : own) {
      for (const SequenceCode slip : Slips(form)) {
        EXPECT_TRUE(own.count(slip) || !reach.count(slip))
            << CornerNames(e.code) << " " << Utf8(e.value) << " is one corner from " << CornerNames(slip);
      }
    }
  }
  EXPECT_EQ(added, 46u);

  // Every character the table promises: its own entry, or an accent's
  // stroke then a letter; capitals through the capital rule.
  std::set<Character> typed;
  for (const AlphabetEntry& e : extended.Entries()) {
    typed.insert(e.value);
    if (CapitalOf(e.value)) typed.insert(CapitalOf(e.value));
  }
  for (const AlphabetEntry& accent : extended.Entries()) {
    if (!IsAccent(accent.value)) continue;
    for (Character c = 'A'; c <= 'z'; ++c) {
      if (const Character r = Compose(accent.value, c)) typed.insert(r);
    }
  }
  const std::u32string wanted =
      U",?!'\"-:;/@()&+=_#%*$"        // punctuation and symbols
      U"äöüÄÖÜßẞ"                     // German
      U"éèêëàâîïôûùçœæÿÉÈÊËÀÂÎÏÔÛÙÇŒÆŸ"  // French
      U"áéíóúñüÁÍÓÚÑ¿¡"               // Spanish
      U"ãõâêôáàçÃÕ"                   // Portuguese
      U"àèéìíòóùÌÒ"                   // Italian
      U"ëïé"                          // Dutch
      U"åæøäöÅÆØðþýÐÞÝ";              // the Nordic languages
  for (const Character c : wanted) EXPECT_TRUE(typed.count(c)) << Utf8(c);
}

}  // namespace
}  // namespace tavrel
