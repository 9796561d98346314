// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "control/entry_controller.h"
#include "control/square_file.h"
#include "joystick/clock.h"
#include "output/event_output.h"
#include "output/sinks/recording/recording_sink.h"
#include "tests/fakes/fake_prompts.h"
#include "tests/fakes/recording_view.h"
#include "tests/fakes/comma_locale.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

const SquareFileValues kDefault{{15, 15, 315, 315}, {0.35f, 0.35f}, {0.45f, 0.45f}};
const std::string kDefaultText =
    "15\r\n15\r\n315\r\n315\r\n0.350000\r\n0.350000\r\n0.450000\r\n0.450000\r\n";

bool Parse(const std::string& text, SquareFileValues& v, std::string& error) {
  std::istringstream in(text);
  return ParseSquareFile(in, v, error);
}

class TempDir : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& p) { return testing::TestDir::Read(p); }
  testing::TestDir temp{"tavrel-test"};
  const fs::path dir = temp.path;
};

TEST(SquareFile, DefaultSquareIsFiftyEightBytesOfCrlfLines) {
  EXPECT_EQ(FormatSquareFile(kDefault), kDefaultText);
  EXPECT_EQ(kDefaultText.size(), 58u);
  EXPECT_EQ(FormatSquareFile({{-2147483647 - 1, 0, -7, 2147483647}, {1.5f, -0.0000004f}, {1e9f, 0}}),
            "-2147483648\r\n0\r\n-7\r\n2147483647\r\n1.500000\r\n-0.000000\r\n"
            "1000000000.000000\r\n0.000000\r\n");
}

TEST(SquareFile, ReadsWithAnyWhiteSpaceAndScanfNumbers) {
  struct Row {
    std::string text;
    SquareFileValues values;
  } rows[] = {
      {kDefaultText, kDefault},
      {"15 15 315 315 0.35 0.35 0.45 0.45", kDefault},
      {"\t15\n\n15\r315   315\f.35e0 +0.35 4.5E-1 0.45 \r\n\t\n", kDefault},
      {"+20 -30 300 310 1 2 -3 0.5", {{20, -30, 300, 310}, {1, 2}, {-3, 0.5f}}},
      {"315 315 15 15 1.5 1.5 -1 -1", {{315, 315, 15, 15}, {1.5f, 1.5f}, {-1, -1}}},
      {"0 0 200 200 1e-60 -1e-60 0.45 0.45", {{0, 0, 200, 200}, {0.0f, -0.0f}, {0.45f, 0.45f}}},
  };
  for (const Row& r : rows) {
    SquareFileValues v;
    std::string error;
    ASSERT_TRUE(Parse(r.text, v, error)) << r.text << ": " << error;
    EXPECT_EQ(v, r.values) << r.text;
  }
  // The single-precision values nearest the decimals.
  SquareFileValues v;
  std::string error;
  ASSERT_TRUE(Parse(kDefaultText, v, error));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(v.entry.x), 0x3EB33333u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(v.armed.y), 0x3EE66666u);
}

TEST(SquareFile, RefusesWhatItCannotUseAndSaysWhich) {
  struct Row {
    std::string text;
    std::string error;
  } rows[] = {
      {"", "1: only 0 of the 8 values"},
      {"15\r\n15\r\n315\r\n315\r\n0.35\r\n", "6: only 5 of the 8 values"},
      {"15\r\n15\r\nx\r\n", "3: the 3rd value (square right) 'x' is not a whole number"},
      {"15\r\n15\r\n315\r\n315\r\n\r\n0.35\r\n0.35\r\n0.45\r\n1e30\r\n",
       "9: the 8th value (armed ratio y) 1e+30 puts a corner edge beyond the range"},
      {"15 15 315 315 0.35 0.35 0.45", "only 7 of the 8 values"},
      {"15 x 315 315 0.35 0.35 0.45 0.45", "the 2nd value (square top) 'x' is not a whole number"},
      {"15 15 315 315,0 0.35 0.35 0.45 0.45", "the 5th value (entry ratio x) ',0' is not a decimal"},
      {"15 15 2147483648 315 0.35 0.35 0.45 0.45",
       "the 3rd value (square right) '2147483648' is beyond the 32-bit range"},
      {"15 15 315 -99999999999999999999 0.35 0.35 0.45 0.45", "the 4th value (square bottom)"},
      {"15 15 315 315 nan 0.35 0.45 0.45", "the 5th value (entry ratio x) 'nan' is not a finite"},
      {"15 15 315 315 0.35 -inf 0.45 0.45", "the 6th value (entry ratio y) '-inf' is not a finite"},
      {"15 15 315 315 0.35 0.35 1e39 0.45", "the 7th value (armed ratio x) '1e39' is not a finite"},
      {"15 15 315 315 0.35 0.35 0.45 1e30",
       "the 8th value (armed ratio y) 1e+30 puts a corner edge beyond the range"},
      {"-2000000000 0 2000000000 10 0.35 0.35 1.2 0.45",
       "the 7th value (armed ratio x) 1.2 puts a corner edge beyond the range"},
      {"15 15 315 315 0x1p-2 0.35 0.45 0.45", "the 6th value (entry ratio y) 'x1p-2' is not a decimal"},
      // We write nothing after the eighth value: more is damage.
      {"15 15 315 315 0.35 0.35 0.45 0.45 anything", "1: 'anything' follows the 8 values"},
      {"0 0 200 200 0.35 0.35 0.45 0.45extra", "1: 'extra' follows the 8 values"},
      {kDefaultText + kDefaultText, "9: '15' follows the 8 values"},
      // What is no printable text is shown escaped, not as raw bytes.
      {std::string("15 15 ") + '\0' + "\xff 315 0.35 0.35 0.45 0.45",
       "1: the 3rd value (square right) '\\x00\\xff' is not a whole number"},
  };
  for (const Row& r : rows) {
    SquareFileValues v = kDefault;
    std::string error;
    EXPECT_FALSE(Parse(r.text, v, error)) << r.text;
    EXPECT_NE(error.find(r.error), std::string::npos) << r.text << "\n  said: " << error;
    EXPECT_EQ(v, kDefault) << "a refused file changed the values: " << r.text;
  }
}

TEST_F(TempDir, LocaleOfTheProgramNeverReachesTheFile) {
  // A window toolkit sets the locale from the environment.
  ASSERT_TRUE(testing::UseCommaLocale())
      << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  EXPECT_STREQ(probe, "0,5");  // the locale really is in force

  const fs::path file = dir / "square.txt";
  std::string error;
  ASSERT_TRUE(SaveSquareFile(file.string(), kDefault, error)) << error;
  EXPECT_EQ(Read(file), kDefaultText);
  SquareFileValues v;
  EXPECT_TRUE(LoadSquareFile(file.string(), v, error)) << error;
  EXPECT_EQ(v, kDefault);

  testing::UseCLocale();
}

TEST_F(TempDir, SaveReplacesTheFileWholeAndLeavesNothingBehind) {
  const fs::path file = dir / "square.txt";
  std::ofstream(file) << "an old, longer square file that must be replaced entirely\n";
  std::string error;
  ASSERT_TRUE(SaveSquareFile(file.string(), kDefault, error)) << error;
  EXPECT_EQ(Read(file), kDefaultText);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TempDir, FailedSaveSaysWhyAndKeepsTheOldFile) {
  // The target is a directory: the rename fails after the temporary file
  // is written, and the temporary file goes again.
  const fs::path target = dir / "square.txt";
  fs::create_directory(target);
  std::ofstream(target / "keep") << "x";
  std::string error;
  EXPECT_FALSE(SaveSquareFile(target.string(), kDefault, error));
  EXPECT_NE(error.find("cannot save the square to " + target.string() + ": "), std::string::npos)
      << error;
  EXPECT_EQ(Read(target / "keep"), "x");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  const std::string missing = (dir / "no" / "such" / "dir.txt").string();
  EXPECT_FALSE(SaveSquareFile(missing, kDefault, error));
  EXPECT_EQ(error, "cannot save the square to " + missing + ": No such file or directory");
}

TEST_F(TempDir, OpenAndSaveAsThroughTheController) {
  testing::RecordingView view;
  ManualClock clock;
  RecordingSink sink;
  CEventOutput output(sink);
  testing::FakePrompts prompts;
  CEntryController c(view, clock, output, prompts);

  c.OnFileOpen();  // cancelled
  c.OnFileSaveAs();
  EXPECT_EQ(prompts.choices, (std::vector<std::string>{"open square.txt .txt Square Files (*.txt)|*.txt|",
                                                       "save square.txt .txt Square Files (*.txt)|*.txt|"}));
  EXPECT_EQ(view.invalidates, 0);

  const fs::path file = dir / "mine.txt";
  std::ofstream(file) << "20 30 300 310 0.6 0.6 0.5 0.5";
  prompts.openPath = file.string();
  c.OnFileOpen();
  Rect r;
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{20, 30, 300, 310}));
  CRatio entry;
  c.Square().GetEntryRatio(entry);
  EXPECT_EQ(entry, (CRatio{0.6f, 0.6f}));
  EXPECT_EQ(view.invalidates, 1);

  prompts.savePath = (dir / "saved.txt").string();
  c.OnFileSaveAs();
  EXPECT_EQ(Read(dir / "saved.txt"),
            "20\r\n30\r\n300\r\n310\r\n0.600000\r\n0.600000\r\n0.500000\r\n0.500000\r\n");

  // A broken or missing file changes nothing and says what is wrong.
  std::ofstream(file, std::ios::trunc) << "1 2 3";
  c.OnFileOpen();
  prompts.openPath = (dir / "absent.txt").string();
  c.OnFileOpen();
  prompts.openPath = dir.string();
  c.OnFileOpen();
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{20, 30, 300, 310}));
  EXPECT_EQ(view.invalidates, 1);
  EXPECT_EQ(prompts.errors,
            (std::vector<std::string>{
                file.string() + ":1: only 3 of the 8 values could be read (a square file holds left, "
                                "top, right, bottom, then the entry and the armed ratio, x and y)",
                "cannot open the square file " + (dir / "absent.txt").string() +
                    ": No such file or directory",
                "cannot open the square file " + dir.string() + ": it is a folder"}));
}

}  // namespace
}  // namespace tavrel
