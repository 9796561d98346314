// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "control/commands.h"

namespace tavrel {
namespace {

// Checks the menu and its commands through plain function calls on tables, settings and strings.
// The menu table is flattened to text and compared whole; the same command numbers then go to the
// accelerator lookup, the update rules and the dwell presets. A settings value goes into an update
// rule and an item state comes out, so each case builds its own settings and shares nothing with
// the next. The last tests follow the custom dwell time as text: read from the menu item, written
// back to it, and checked as typed input.
TEST(Commands, MenuIsFivePopupsInOrderWithTheirItemsAndSecondColumns) {
  std::vector<std::string> lines;
  for (const MenuRow& row : MenuTable()) {
    // A popup's name sits on the row of its first item, so that row gives two lines: "popup
    // &File", then "&Open\tCtrl+O 57601".
    if (row.popup) lines.push_back(std::string("popup ") + row.popup);
    // Command 0 marks a separator, which has no text or number to compare.
    lines.push_back(row.command == 0 ? "-" : ItemText(row) + " " + std::to_string(row.command));
  }
  const std::vector<std::string> expected{
      "popup &File", "&Open\tCtrl+O 57601", "&Save As...\tCtrl+S 32770",
      "&Define Square...\tCtrl+D 32771", "-", "&Remember Settings 32774", "-", "E&xit 32773",
      "popup &Mode", "&Mouse\tCtrl+M 32780", "&Text\tCtrl+T 32781", "-", "Word &Completion 32782",
      "&Extended Characters 32783", "&Learn My Words 32784", "L&anguage 32785",
      "popup &Dwell", "Very L&ong\t260 32791", "&Long\t210 32792", "&Medium\t160 32793",
      "&Short\t110 32794", "Very S&hort\t60 32795", "-", "&Custom...\t300 32797",
      "S&witch 32796",
      "popup &View", "&100 % 32810", "1&50 % 32811", "&200 % 32812", "&300 % 32813", "-",
      "&High Contrast 32814", "&Transcript 32815", "&Always on Top 32816",
      "popup &Help", "&Gesture Chart 32800", "&Practice 32801",
      "&Forget Learned Words... 32802", "-",
      "&About Rondel Tavrel 32799"};
  EXPECT_EQ(lines, expected);
}

// Mixed cases in the rows show that case does not matter; 0 is the answer for a key that has no
// command.
TEST(Commands, AcceleratorsAreCtrlWithFiveLettersInEitherCase) {
  const struct {
    char key;
    int command;
  } rows[] = {{'o', cmd::kFileOpen}, {'S', cmd::kFileSaveAs}, {'d', cmd::kDefineSquare},
              {'M', cmd::kModeMouse}, {'t', cmd::kModeText}, {'x', 0}, {'a', 0}, {'1', 0}};
  for (const auto& r : rows) EXPECT_EQ(AcceleratorCommand(r.key), r.command) << r.key;
}

// The marks and enabled states after each setting, for every item.
TEST(Commands, UpdateRulesMarkExactlyOneModeAndOneDwellItem) {
  // All seven dwell items are tried against every time below, so a second marked item fails as
  // surely as a missing one.
  const int dwell[] = {cmd::kDwellVeryLong, cmd::kDwellLong, cmd::kDwellMedium, cmd::kDwellShort,
                       cmd::kDwellVeryShort, cmd::kDwellSwitch, cmd::kDwellCustom};
  // A time marks a preset only when it matches exactly: 160 is Medium, but 161 falls to Custom. 0
  // is the switch, not a custom time.
  const struct {
    std::int32_t ms;
    int marked;
  } rows[] = {{260, cmd::kDwellVeryLong}, {210, cmd::kDwellLong},      {160, cmd::kDwellMedium},
              {110, cmd::kDwellShort},    {60, cmd::kDwellVeryShort}, {0, cmd::kDwellSwitch},
              {300, cmd::kDwellCustom},   {1, cmd::kDwellCustom},     {2000, cmd::kDwellCustom},
              {161, cmd::kDwellCustom}};
  for (const auto& r : rows) {
    for (const int c : dwell) {
      ItemState s;
      // The result says whether the command has an update rule at all; the state is worth reading
      // only when it is true.
      ASSERT_TRUE(UpdateItem(c, {false, r.ms}, s));
      EXPECT_EQ(s.radio, c == r.marked) << r.ms << " " << c;
      EXPECT_TRUE(s.enabled);
    }
  }
  for (const bool mouse : {false, true}) {
    ItemState define, m, t;
    ASSERT_TRUE(UpdateItem(cmd::kDefineSquare, {mouse, 160}, define));
    ASSERT_TRUE(UpdateItem(cmd::kModeMouse, {mouse, 160}, m));
    ASSERT_TRUE(UpdateItem(cmd::kModeText, {mouse, 160}, t));
    // Define Square is greyed in mouse mode and open in text mode.
    EXPECT_EQ(define.enabled, !mouse);
    EXPECT_EQ(m.radio, mouse);
    EXPECT_EQ(t.radio, !mouse);
  }
  // Word completion: a check of its own, greyed without a word list.
  for (const bool can : {false, true}) {
    for (const bool on : {false, true}) {
      ItemState w;
      // The third setting is completion on, the fourth whether it can be on. Passing on && can
      // keeps the pair consistent: on without a word list is not a case here.
      ASSERT_TRUE(UpdateItem(cmd::kWordCompletion, {false, 160, on && can, can}, w));
      EXPECT_EQ(w.enabled, can);
      EXPECT_EQ(w.radio, on && can);
      // check gives the kind of mark and radio whether it is set, so check holds even while the
      // item is off.
      EXPECT_TRUE(w.check);
    }
  }
  // View: the sizes a group, High Contrast and Transcript checks of their own.
  for (const std::int32_t size : {100, 150, 200, 300}) {
    Settings s;
    s.sizePercent = size;
    // Set at one size only, so the loop sees High Contrast both on and off.
    s.highContrast = size == 200;
    for (const int c : {cmd::kSize100, cmd::kSize150, cmd::kSize200, cmd::kSize300}) {
      ItemState item;
      ASSERT_TRUE(UpdateItem(c, s, item));
      EXPECT_EQ(item.radio, SizeOf(c) == size);
      EXPECT_FALSE(item.check);
    }
    ItemState contrast, transcript;
    ASSERT_TRUE(UpdateItem(cmd::kHighContrast, s, contrast));
    ASSERT_TRUE(UpdateItem(cmd::kTranscript, s, transcript));
    EXPECT_EQ(contrast.radio, size == 200);
    // Transcript is left at its default, so it must stay unmarked even when High Contrast is on.
    EXPECT_FALSE(transcript.radio);
    EXPECT_TRUE(contrast.check && transcript.check);
  }
  // Always on Top: a check of its own, on unless turned off.
  for (const bool on : {false, true}) {
    Settings s;
    s.onTop = on;
    ItemState top;
    ASSERT_TRUE(UpdateItem(cmd::kAlwaysOnTop, s, top));
    EXPECT_EQ(top.radio, on);
    EXPECT_TRUE(top.check);
  }
  // The extended table: a check of its own.
  for (const bool on : {false, true}) {
    ItemState e;
    ASSERT_TRUE(UpdateItem(cmd::kExtendedTable, {false, 160, false, false, on}, e));
    EXPECT_EQ(e.radio, on);
    EXPECT_TRUE(e.check);
  }
  // No handler: the state is left as it was.
  for (const int c : {cmd::kFileOpen, cmd::kFileSaveAs, cmd::kExit, cmd::kAbout, 0}) {
    // Starts disabled and marked, so a rule that wrote enabled or unmarked would show. Command 0,
    // the separator's, is among those without a rule.
    ItemState s{false, true};
    EXPECT_FALSE(UpdateItem(c, {true, 0}, s)) << c;
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(s.radio);
  }
}

TEST(Commands, PresetsSetTheirTimeAndCustomHasNone) {
  EXPECT_EQ(PresetDwell(cmd::kDwellVeryLong), 260);
  EXPECT_EQ(PresetDwell(cmd::kDwellVeryShort), 60);
  EXPECT_EQ(PresetDwell(cmd::kDwellSwitch), 0);
  // Not 0, since 0 is a real setting, the switch. Custom gives -1 like a command that is no dwell
  // item, so its time must come from its text.
  EXPECT_EQ(PresetDwell(cmd::kDwellCustom), -1);
  EXPECT_EQ(PresetDwell(cmd::kAbout), -1);
}

// Only the part after the last tab counts: "a\tb\t 42x" skips the space, reads 42 and stops at x,
// while "no tab 12" gives 0 despite its digits. Values beyond 32 bits stop at the nearest limit.
TEST(Commands, CustomValueIsAtoiOfWhatFollowsTheLastTab) {
  const struct {
    const char* text;
    std::int32_t value;
  } rows[] = {{"&Custom...\t300", 300},  {"Custom...\t500", 500},   {"a\tb\t 42x", 42},
              {"Custom...\t", 0},        {"Custom...\t-7", -7},     {"no tab 12", 0},
              {"x\t99999999999", INT32_MAX}, {"x\t-99999999999", INT32_MIN}};
  for (const auto& r : rows) EXPECT_EQ(CustomValueOf(r.text), r.value) << r.text;
  EXPECT_EQ(CustomItemText(500), "Custom...\t500");
  // The menu text carries the custom time, so writing and reading it must agree.
  EXPECT_EQ(CustomValueOf(CustomItemText(1234)), 1234);
}

// What "%u" would read, and the sound answer where "%u" wraps or overflows.
TEST(Commands, ChosenNumberReadsAsPercentUWithoutWrappingOrOverflow) {
  // Leading blanks, a plus sign, leading zeros and trailing letters are accepted, so "12abc" is
  // 12. Without a digit the text is not a number; with one, the value must lie in 1 to 2000, both
  // ends included.
  const struct {
    const char* text;
    NumberCheck check;
    std::uint32_t number;
  } rows[] = {
      {"500", NumberCheck::Ok, 500},         {"  \t77", NumberCheck::Ok, 77},
      {"12abc", NumberCheck::Ok, 12},        {"+5", NumberCheck::Ok, 5},
      {"1", NumberCheck::Ok, 1},             {"2000", NumberCheck::Ok, 2000},
      {"0002000", NumberCheck::Ok, 2000},
      {"", NumberCheck::NotANumber, 0},      {"   ", NumberCheck::NotANumber, 0},
      {"abc", NumberCheck::NotANumber, 0},   {"-", NumberCheck::NotANumber, 0},
      {"+x", NumberCheck::NotANumber, 0},
      {"0", NumberCheck::OutOfRange, 0},     {"2001", NumberCheck::OutOfRange, 0},
      // "%u" would wrap -5 to 4294967291: outside the range either way.
      {"-5", NumberCheck::OutOfRange, 0},    {"-0", NumberCheck::OutOfRange, 0},
      // Beyond 32 bits "%u" is undefined; here it is simply too large.
      {"4294967296", NumberCheck::OutOfRange, 0},
      {"4294967297", NumberCheck::OutOfRange, 0},
      {"99999999999999999999999", NumberCheck::OutOfRange, 0},
  };
  for (const auto& r : rows) {
    std::uint32_t n = 0;
    EXPECT_EQ(CheckChosenNumber(r.text, n), r.check) << "'" << r.text << "'";
    // The number is compared only on success; the zeros in the failing rows are fillers, not
    // expected results.
    if (r.check == NumberCheck::Ok) {
      EXPECT_EQ(n, r.number) << r.text;
    }
  }
  EXPECT_STREQ(NumberMessage(NumberCheck::NotANumber), "Please enter a positive integer.");
  EXPECT_STREQ(NumberMessage(NumberCheck::OutOfRange), "Please enter an integer between 1 and 2000.");
  // Success has no message, so a null pointer comes back and must be tested for before the text is
  // used.
  EXPECT_EQ(NumberMessage(NumberCheck::Ok), nullptr);
}

}  // namespace
}  // namespace tavrel
