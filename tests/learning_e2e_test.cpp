// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart files and a practice session, through the program itself.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "learning/chart.h"
#include "learning/practice.h"
#include "tests/fakes/subprocess.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

using testing::RunResult;

// No display of any kind: the chart must not need one.
const std::vector<std::string> kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
// The SVG's attributes and the PNG's pixels are both compared with this one size, which follows
// the alphabet and the number of columns.
const ChartSize kPage = ChartSizeFor(kChartColumns, Alphabet::Default());

// Starts with one empty field, so an empty line gives one field and "a,,b" gives three, the middle
// one empty. It knows no quoting: a comma inside a quoted field would split it, and the row would
// then fail the check for twelve fields.
std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == by) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

TEST(ChartFile, SvgIsValidXmlWithEveryKeyAndPngHasThePagesSize) {
  testing::TestDir temp("tavrel-chart");
  const std::string svg = (temp.path / "chart.svg").string();
  RunResult r = testing::Run({TAVREL_BIN, "--chart", svg}, kNoDisplay);
  ASSERT_EQ(r.status, 0) << r.err;

  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int keys = 0, svgElements = 0;
  // Reads to the end even after the elements of interest, because the reader reports broken markup
  // when it gets there. Keys are the groups of class way or alternative, and each must name its
  // corners.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QStringLiteral("svg")) {
      ++svgElements;
      EXPECT_EQ(xml.attributes().value("width").toInt(), kPage.width);
      EXPECT_EQ(xml.attributes().value("height").toInt(), kPage.height);
    }
    const auto kind = xml.attributes().value("class");
    if (xml.name() == QStringLiteral("g") && (kind == QStringLiteral("way") ||
                                              kind == QStringLiteral("alternative"))) {
      ++keys;
      EXPECT_FALSE(xml.attributes().value("data-corners").isEmpty());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                               << xml.lineNumber();
  EXPECT_EQ(svgElements, 1);
  EXPECT_EQ(keys, 150);

  // The capital extension checks that the format is chosen without regard to case.
  const std::string png = (temp.path / "chart.PNG").string();
  // As on a machine with no login session, which has no runtime folder.
  std::vector<std::string> bare = kNoDisplay;
  bare.push_back("XDG_RUNTIME_DIR");
  r = testing::Run({TAVREL_BIN, "--chart", png}, bare);
  ASSERT_EQ(r.status, 0) << r.err;
  // A missing runtime folder must not even cause a warning.
  EXPECT_EQ(r.err, "");
  // The format is named so that the content must really be a PNG, whatever the file is called.
  const QImage image(QString::fromStdString(png), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(kPage.width, kPage.height));
  // Ink on the page: the first cell's square outline, grey, at its left edge.
  EXPECT_LT(image.pixelColor(38, 200).lightness(), 200);
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

TEST(ChartFile, ABadNameOrFolderSaysWhatIsWrong) {
  RunResult r = testing::Run({TAVREL_BIN, "--chart", "chart.pdf"}, kNoDisplay);
  // A name that cannot be right ends with status 2, a file that cannot be written with status 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("must end in .svg or .png"), std::string::npos) << r.err;
  // Both formats must report the failure in the same words, with the system's reason at the end.
  for (const char* name : {"/nonexistent-folder/chart.svg", "/nonexistent-folder/chart.png"}) {
    r = testing::Run({TAVREL_BIN, "--chart", name}, kNoDisplay);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find(std::string("tavrel: cannot write the chart to ") + name +
                         ": No such file or directory"),
              std::string::npos)
        << r.err;
  }
}

// A replayed session of three phrases: one exact, one with a slip put
// right by backspaces, one with a substitution left in.
TEST(PracticeSession, AReplayedSessionIsMeasuredAndSavedAsCsvAndTypesNothingElsewhere) {
  testing::TestDir temp("tavrel-practice");
  // The seed must be the one given to --phrase-seed below. The test then knows which phrases the
  // program will ask for, and in which order.
  const std::vector<std::string> phrases = ShuffledPhrases(StandardPhrases(), 7);
  const std::string& p1 = phrases[0];
  const std::string& p2 = phrases[1];
  std::string p3 = phrases[2];
  // Two wrong letters after the third character, two backspaces, then the rest: "hello" would
  // become "helxx\b\blo". The text that remains equals the phrase.
  const std::string slip = p2.substr(0, 3) + "xx\b\b" + p2.substr(3);
  std::string wrong = p3;
  // The replacement must differ from the letter it replaces, so a z becomes y and anything else
  // becomes z. That makes exactly one substitution and keeps the length.
  wrong[1] = wrong[1] == 'z' ? 'y' : 'z';
  const std::string text = p1 + "\n" + slip + "\n" + wrong + "\n";
  // The generator turns the text into stick movements, so the session passes through the same
  // recognition as a real stick. Each newline ends a phrase.
  RunResult gen = testing::Run({TAVREL_TRACEGEN_BIN, text});
  ASSERT_EQ(gen.status, 0) << gen.err;
  const std::string trace = temp.Write("session.trace", gen.out);
  const std::string csvPath = (temp.path / "session.csv").string();

  const RunResult r = testing::Run({TAVREL_BIN, "--headless", "--source", "replay:" + trace,
                                    "--output", "text", "--practice", csvPath, "--phrase-seed",
                                    "7"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n") << "practice took the keys: nothing is typed elsewhere";
  EXPECT_NE(r.err.find("tavrel: practice: phrase 1: write \"" + p1 + "\""), std::string::npos)
      << r.err;
  // The fourth phrase is asked for as soon as the third is finished. Nothing is written for it, so
  // the summary and the file count three.
  EXPECT_NE(r.err.find("tavrel: practice: phrase 4: write \"" + phrases[3] + "\""),
            std::string::npos);
  EXPECT_NE(r.err.find("tavrel: practice: 3 phrases: "), std::string::npos);

  std::istringstream csv(testing::TestDir::Read(csvPath));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(csv, line);) {
    ASSERT_FALSE(line.empty());
    // Rows end in CR LF; getline takes the LF, and the CR is checked and removed here so that it
    // does not stick to the last field.
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    rows.push_back(Split(line, ','));
  }
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], Split("session,phrase,presented,transcribed,seconds,characters,wpm,msd,"
                           "uncorrected_error_rate,corrected_errors,strokes,picks", ','));
  // The slip that was put right leaves no distance between the phrase and the text, just its two
  // backspaces. The substitution left in is the reverse: distance 1 and no backspace.
  const struct {
    std::string presented, transcribed;
    int msd, backspaces;
  } expected[] = {{p1, p1, 0, 0}, {p2, p2, 0, 2}, {p3, wrong, 1, 0}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<std::string>& row = rows[static_cast<std::size_t>(i) + 1];
    ASSERT_EQ(row.size(), 12u);
    // No completion: a stroke for each character, and for each slip its
    // letter and the backspace; none a pick.
    EXPECT_EQ(std::stoi(row[10]), std::stoi(row[5]) + 2 * expected[i].backspaces);
    EXPECT_EQ(row[11], "0");
    EXPECT_EQ(row[0], rows[1][0]);  // one session
    EXPECT_EQ(row[1], std::to_string(i + 1));
    EXPECT_EQ(row[2], expected[i].presented);
    EXPECT_EQ(row[3], expected[i].transcribed);
    const double seconds = std::stod(row[4]);
    const int characters = std::stoi(row[5]);
    // Counts the characters of the final text, without the letters taken back and without the
    // newline.
    EXPECT_EQ(characters, static_cast<int>(expected[i].transcribed.size()));
    // The generator's pace: 150 ms a corner and 450 ms of rest a gesture.
    const double wpm = std::stod(row[6]);
    // The first character starts the clock, so one fewer is counted, and five characters make a
    // word: 21 characters in 20 seconds are 20 / 20 x 60 / 5 = 12. The tolerance is just over half
    // a hundredth, room for a rounded figure.
    EXPECT_NEAR(wpm, (characters - 1) / seconds * 60 / 5, 0.006) << row[6];
    EXPECT_GT(wpm, 8);
    EXPECT_LT(wpm, 25);
    EXPECT_EQ(std::stoi(row[7]), expected[i].msd);
    // The rate is the distance left at the end divided by the length of the phrase asked for: one
    // wrong letter in 25 gives 0.04. Corrected slips do not count here but in the column after it.
    EXPECT_NEAR(std::stod(row[8]),
                expected[i].msd / static_cast<double>(expected[i].presented.size()), 0.00006);
    EXPECT_EQ(std::stoi(row[9]), expected[i].backspaces);
  }
}

// Before anything runs: a session that could not be kept is not started.
TEST(PracticeSession, ASummaryThatCannotBeSavedSaysWhyAtTheStart) {
  testing::TestDir temp("tavrel-practice");
  // A short valid trace, so that the folder is the one thing that can stop the session.
  RunResult gen = testing::Run({TAVREL_TRACEGEN_BIN, "ab\n"});
  const std::string trace = temp.Write("session.trace", gen.out);
  const RunResult r = testing::Run({TAVREL_BIN, "--headless", "--source", "replay:" + trace,
                                    "--output", "none", "--practice",
                                    "/nonexistent-folder/session.csv"});
  EXPECT_EQ(r.status, 1);
  // No phrase was asked for, which shows that the file is tried before the session begins.
  EXPECT_EQ(r.err.find("practice: phrase"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tavrel: cannot save the practice session to "
                       "/nonexistent-folder/session.csv: No such file or directory"),
            std::string::npos)
      << r.err;
}

TEST(PracticeSession, SessionsArePlottedInTheOrderGivenAndABadFileIsNamed) {
  testing::TestDir temp("tavrel-plot");
  std::vector<std::string> csvs;
  for (int day = 1; day <= 2; ++day) {
    // The day serves as the seed here and as --phrase-seed below, so that the generated movements
    // answer the phrases the program asks for. Each session has two phrases.
    const RunResult gen = testing::Run({TAVREL_TRACEGEN_BIN, "--practice", std::to_string(day),
                                        "2", "--slip-every", "2"});
    ASSERT_EQ(gen.status, 0) << gen.err;
    const std::string trace = temp.Write(std::to_string(day) + ".trace", gen.out);
    csvs.push_back((temp.path / (std::to_string(day) + ".csv")).string());
    const RunResult r = testing::Run({TAVREL_BIN, "--headless", "--source", "replay:" + trace,
                                      "--output", "none", "--practice", csvs.back(),
                                      "--phrase-seed", std::to_string(day)});
    ASSERT_EQ(r.status, 0) << r.err;
    // Both phrases must have been finished, or the plot would rest on an incomplete session.
    EXPECT_NE(r.err.find("2 phrases: "), std::string::npos) << r.err;
  }
  const std::string svg = (temp.path / "progress.svg").string();
  RunResult r = testing::Run({TAVREL_PLOT_BIN, "-o", svg, csvs[0], csvs[1]});
  ASSERT_EQ(r.status, 0) << r.err;
  QFile file(QString::fromStdString(svg));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  int polylines = 0;
  // The whole file is read, so markup broken after the last line drawn is noticed as well.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("polyline")) {
      ++polylines;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(polylines, 3);  // the grid and the three lines through two sessions

  const std::string bad = temp.Write("bad.csv", testing::TestDir::Read(csvs[0]) + "x,y\r\n");
  // The good file comes first, so the message must name the file that is at fault and not simply
  // the first one given.
  r = testing::Run({TAVREL_PLOT_BIN, csvs[0], bad});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavrel-plot: " + bad + ":4: a row has twelve fields, separated by commas\n");
}

}  // namespace
}  // namespace tavrel
