// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File > Remember Settings: the file's text, its faults, and the keeper
// that writes it only while the item is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "control/stored_settings.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// Checks the remembered settings at three levels: the text of "key = value" lines, the file that
// holds it, and the keeper that decides when that file is written or deleted. The values built
// here serve as a filled-in example for the round trip, the save and the keeper's changes. Parsing
// gathers its faults in a list, while the file functions report through a single string. The
// keeper tests compare the file's bytes with freshly formatted settings, so they hold whatever the
// exact layout is.
StoredSettings Changed() {
  StoredSettings s;
  s.mouseMode = true;
  s.dwellMs = 0;
  s.customDwellMs = 750;
  s.completion = true;
  s.learn = true;
  s.language = "fr";
  // The blanks in the path are deliberate: the value has to run to the end of its line, not to the
  // first space.
  s.table = "/home/a b/my table.txt";
  s.extended = true;
  s.sizePercent = 300;
  s.highContrast = true;
  s.transcript = true;
  s.onTop = false;
  // The text keeps six decimals, so these ratios are ones that survive it: 0.3f is written as
  // 0.300000 and reads back as the same float.
  s.square = SquareFileValues{{40, 30, 290, 300}, {0.3f, 0.25f}, {0.4f, 0.5f}};
  return s;
}

// Returns the faults of a text that must be refused. The check is an EXPECT because a fatal ASSERT
// can only be used in a function returning void.
std::vector<std::string> Faults(const std::string& text) {
  std::istringstream in(text);
  StoredSettings s;
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseSettings(in, s, errors)) << text;
  return errors;
}

TEST(StoredSettings, EverySettingComesBackAsItWasWritten) {
  for (const StoredSettings& s : {StoredSettings{}, Changed()}) {
    const std::string text = FormatSettings(s);
    std::istringstream in(text);
    StoredSettings back;
    std::vector<std::string> errors;
    // The message after << is built only when the assertion fails, so errors.front() is not called
    // on the empty list of a good parse.
    ASSERT_TRUE(ParseSettings(in, back, errors)) << text << errors.front();
    EXPECT_EQ(back, s) << text;
  }
  // The newline at the front of the pattern pins the key to the start of a line.
  EXPECT_NE(FormatSettings(Changed()).find("\nsquare = 40 30 290 300 0.300000 0.250000 0.400000 "
                                           "0.500000\n"),
            std::string::npos);
}

TEST(StoredSettings, EveryFaultIsSaidWithItsLineAndNoneIsTaken) {
  const struct {
    const char* line;
    const char* fault;
  } rows[] = {
      {"mode = typing", "2: mode takes text or mouse, not 'typing'"},
      {"dwell = 2001", "2: dwell takes 0 (the switch) or milliseconds from 1 to 2000, not '2001'"},
      {"custom-dwell = 0", "2: custom-dwell takes milliseconds from 1 to 2000, not '0'"},
      {"size = 175", "2: size takes 100, 150, 200 or 300, not '175'"},
      {"transcript = yes", "2: transcript takes on or off, not 'yes'"},
      {"language = german", "2: language takes en, de, fr or es, not 'german'"},
      {"language = it", "2: language takes en, de, fr or es, not 'it'"},
      {"table =", "2: table takes default or a table file's name"},
      {"colour = red", "2: 'colour' is no setting"},
      {"just words", "2: 'just words' is no 'key = value' line"},
      {"square = 1 2 3", "2: square: only 3 of the 8 values could be read (a square file holds "
                         "left, top, right, bottom, then the entry and the armed ratio, x and y)"},
      {"size = \x01\xff", "2: size takes 100, 150, 200 or 300, not '\\x01\\xff'"},
  };
  for (const auto& row : rows) {
    const std::vector<std::string> errors = Faults(std::string("# a comment\n") + row.line + "\n");
    // Fatal on purpose, since the next line indexes the list.
    ASSERT_EQ(errors.size(), 1u) << row.line;
    EXPECT_EQ(errors[0], row.fault);
  }
  // All of them, in order; a key given twice too.
  EXPECT_EQ(Faults("size = 1\n\nmode = x\nsize = 100\n"),
            (std::vector<std::string>{"1: size takes 100, 150, 200 or 300, not '1'",
                                      "3: mode takes text or mouse, not 'x'",
                                      "4: size is given twice"}));
  std::string many;
  for (int i = 0; i < 25; ++i) many += "x" + std::to_string(i) + " = 1\n";
  const std::vector<std::string> errors = Faults(many);
  // The 25 unknown keys give 20 messages of their own and one closing line for the other 5, 21 in
  // all.
  ASSERT_EQ(errors.size(), 21u);
  EXPECT_EQ(errors.back(), "and 5 more");
}

TEST(StoredSettings, AFileNamesItselfAndItsLineAndAFailedSaveKeepsTheOldFile) {
  testing::TestDir dir("tavrel-settings");
  const std::string path = dir.Write("settings", "mode = text\ndwell = nine\n");
  StoredSettings s;
  std::string error;
  EXPECT_FALSE(LoadSettingsFile(path, s, error));
  EXPECT_EQ(error, path + ":2: dwell takes 0 (the switch) or milliseconds from 1 to 2000, not 'nine'");
  EXPECT_FALSE(LoadSettingsFile((dir.path / "none").string(), s, error));
  // rfind with position 0 tests for a prefix; the system's reason after the colon is left open.
  EXPECT_EQ(error.rfind("cannot read the settings file " + (dir.path / "none").string() + ": ", 0), 0u);

  // Its folder is made when missing.
  const std::string nested = (dir.path / "config" / "tavrel" / "settings").string();
  ASSERT_TRUE(SaveSettingsFile(nested, Changed(), error)) << error;
  ASSERT_TRUE(LoadSettingsFile(nested, s, error)) << error;
  EXPECT_EQ(s, Changed());
  // A folder in the way: the save fails, and says so.
  fs::create_directories(dir.path / "taken");
  EXPECT_FALSE(SaveSettingsFile((dir.path / "taken").string(), Changed(), error));
  EXPECT_EQ(error.rfind("cannot save the settings to ", 0), 0u) << error;
}

TEST(SettingsKeeper, WritesOnlyWhileCheckedAndUncheckingDeletesTheFile) {
  testing::TestDir dir("tavrel-keeper");
  const std::string path = (dir.path / "settings").string();
  std::string error;
  // Without stored values the keeper starts unchecked, although it has a path it could write to.
  SettingsKeeper keeper(path, std::nullopt);
  EXPECT_TRUE(keeper.Available());
  EXPECT_FALSE(keeper.Remembering());
  keeper.Start(StoredSettings{});
  // Unchecked: a change writes nothing.
  EXPECT_TRUE(keeper.Changed(Changed(), error));
  EXPECT_FALSE(fs::exists(path));

  // Checking the item writes the current settings at once, without waiting for the next change.
  ASSERT_TRUE(keeper.SetRemembering(true, StoredSettings{}, error)) << error;
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(StoredSettings{}));
  StoredSettings now;
  now.dwellMs = 260;
  ASSERT_TRUE(keeper.Changed(now, error));
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(now));

  ASSERT_TRUE(keeper.SetRemembering(false, now, error));
  EXPECT_FALSE(fs::exists(path));
  // A change after unchecking succeeds as well, but must not bring the deleted file back.
  EXPECT_TRUE(keeper.Changed(Changed(), error));
  EXPECT_FALSE(fs::exists(path));

  // Nowhere to keep them (--no-settings): the item cannot be checked.
  SettingsKeeper nowhere("", std::nullopt);
  EXPECT_FALSE(nowhere.Available());
  EXPECT_FALSE(nowhere.SetRemembering(true, now, error));
  EXPECT_FALSE(nowhere.Remembering());
}

// A start with --dwell 60 under a file that says 260: the run has 60, but
// the file keeps 260 unless the dwell is changed in the run.
TEST(SettingsKeeper, WhatTheCommandLineSetIsForItsRunOnly) {
  testing::TestDir dir("tavrel-keeper-run");
  const std::string path = (dir.path / "settings").string();
  StoredSettings file;
  file.dwellMs = 260;
  std::string error;
  ASSERT_TRUE(SaveSettingsFile(path, file, error));
  // Passing the file's values makes the keeper start out checked, with no call to SetRemembering.
  SettingsKeeper keeper(path, file);
  EXPECT_TRUE(keeper.Remembering());
  StoredSettings run = file;
  run.dwellMs = 60;
  // Start hands over what the run begins with, and later changes are measured against that: a
  // dwell still at 60 is no change, so the file keeps 260.
  keeper.Start(run);
  EXPECT_TRUE(keeper.Changed(run, error));
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(file)) << "nothing changed in the run";

  run.highContrast = true;
  ASSERT_TRUE(keeper.Changed(run, error));
  // The expected file is the old one plus the single setting changed in the run; the dwell of 60
  // must not slip in with it.
  StoredSettings kept = file;
  kept.highContrast = true;
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(kept));
  // 110 differs from the 60 the run began with, so now the dwell is a change made in the run and
  // replaces 260 in the file.
  run.dwellMs = 110;
  ASSERT_TRUE(keeper.Changed(run, error));
  kept.dwellMs = 110;
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(kept));
}

}  // namespace
}  // namespace tavrel
