// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>
#include <vector>

#include "joystick/clock.h"
#include "learning/practice.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/recording/recording_sink.h"
#include "tests/fakes/comma_locale.h"

namespace tavrel {
namespace {

// Writes into a session as the controller does: marker 1 when a gesture
// starts, marker 4 and the character when it ends `ms` later.
struct Writer {
  explicit Writer(std::vector<std::string> phrases) : session(std::move(phrases), clock) {}
  void Write(const std::string& text, std::uint32_t msEach = 1000) {
    for (char c : text) {
      output.SendCharacter(1);
      clock.Advance(msEach);
      output.SendKeyStroke(4);
      output.SendCharacter(static_cast<signed char>(c == '\n' ? '\n' : c));
    }
  }
  ManualClock clock{4000000000u};  // wraps round during the session
  PracticeSession session;
  CEventOutput output{session};
};

TEST(Practice, MinimumStringDistanceCountsEditsBothWays) {
  const struct {
    const char* a;
    const char* b;
    std::size_t distance;
  } rows[] = {{"", "", 0},          {"abc", "abc", 0},      {"abc", "abd", 1},
              {"abc", "abxc", 1},   {"abc", "ac", 1},       {"", "abc", 3},
              {"kitten", "sitting", 3}, {"quickly", "qucikly", 2},
              {"café", "cafe", 1},  {"Grüße", "Grüsse", 2}};  // characters, not bytes
  for (const auto& r : rows) {
    EXPECT_EQ(MinimumStringDistance(r.a, r.b), r.distance) << r.a << " / " << r.b;
    EXPECT_EQ(MinimumStringDistance(r.b, r.a), r.distance) << r.b << " / " << r.a;
  }
}

// Hand-worked: one character a second, so a phrase of n characters takes
// n seconds from the first gesture's start to its last character.
TEST(Practice, MeasuresAnExactPhraseASubstitutionAndAnInsertionWithABackspace) {
  Writer w({"my watch", "the sun", "hello"});
  w.Write("my watch\n");                    // 8 characters in 8 s
  w.Write("the sum\n");                     // one substitution
  w.Write("helxlo", 1000);                  // one insertion...
  w.Write("\b\blo");                        // ...taken back, and written again
  w.Write("x\n");                           // and one more, left in
  ASSERT_EQ(w.session.Results().size(), 3u);

  const PhraseResult& exact = w.session.Results()[0];
  EXPECT_EQ(exact.presented, "my watch");
  EXPECT_EQ(exact.transcribed, "my watch");
  EXPECT_DOUBLE_EQ(exact.seconds, 8.0);
  EXPECT_DOUBLE_EQ(exact.WordsPerMinute(), 7.0 / 8.0 * 60.0 / 5.0);  // 10.5
  EXPECT_EQ(exact.Distance(), 0u);
  EXPECT_EQ(exact.backspaces, 0u);

  const PhraseResult& substituted = w.session.Results()[1];
  EXPECT_EQ(substituted.transcribed, "the sum");
  EXPECT_EQ(substituted.Distance(), 1u);
  EXPECT_DOUBLE_EQ(substituted.ErrorRate(), 1.0 / 7.0);

  // "helxlo", two backspaces, "lo", "x": 11 gestures, the last at 11 s.
  const PhraseResult& inserted = w.session.Results()[2];
  EXPECT_EQ(inserted.transcribed, "helxlox");
  EXPECT_EQ(inserted.backspaces, 2u);
  EXPECT_DOUBLE_EQ(inserted.seconds, 11.0);
  EXPECT_EQ(inserted.Distance(), 2u);
  EXPECT_DOUBLE_EQ(inserted.ErrorRate(), 2.0 / 7.0);

  const SessionSummary s = Summarise(w.session.Results());
  EXPECT_EQ(s.phrases, 3u);
  EXPECT_EQ(s.backspaces, 2u);
  EXPECT_DOUBLE_EQ(s.errorRate, 3.0 / (8 + 7 + 7));
  EXPECT_DOUBLE_EQ(s.wordsPerMinute, (exact.WordsPerMinute() + substituted.WordsPerMinute() +
                                      inserted.WordsPerMinute()) / 3);
  // A stroke a character, and 11 for the 7 of "helxlox".
  EXPECT_EQ(exact.strokes, 8u);
  EXPECT_EQ(inserted.strokes, 11u);
  EXPECT_EQ(DescribeResult(exact),
            "10.5 wpm, 1.00 strokes a character, 0.0 % uncorrected errors, 0 corrected errors");
  EXPECT_EQ(DescribeResult(inserted),
            "6.5 wpm, 1.57 strokes a character, 28.6 % uncorrected errors, 2 corrected errors");
  EXPECT_EQ(DescribeSummary(s), "3 phrases: 9.1 wpm, 1.18 strokes a character, 13.6 % "
                                "uncorrected errors, 2 corrected errors");
  // What a file saved before strokes were counted reads back as: no strokes.
  PhraseResult old = exact;
  old.strokes = 0;
  EXPECT_EQ(DescribeResult(old), "10.5 wpm, 0.0 % uncorrected errors, 0 corrected errors");
}

TEST(Practice, CountsPicksAndTheirStrokesAndNotTheBackspacesCompletionSends) {
  Writer w({"hello world"});
  // One gesture each: the letters it types, as the controller sends them.
  const auto gesture = [&w](const char* typed) {
    w.output.SendCharacter(1);
    w.clock.Advance(1000);
    w.output.SendKeyStroke(4);
    for (const char* c = typed; *c; ++c) w.output.SendCharacter(*c);
  };
  gesture("h");
  gesture("ello ");  // a pick
  gesture("w");
  gesture("ater ");  // a wrong pick...
  gesture("\b\b\b\b\b");  // ...taken back: one correction
  gesture("orld ");  // a pick, whose space the line feed takes the place of
  gesture("\b\n");
  ASSERT_EQ(w.session.Results().size(), 1u);
  const PhraseResult& r = w.session.Results()[0];
  EXPECT_EQ(r.transcribed, "hello world");
  EXPECT_EQ(r.picks, 3u);
  EXPECT_EQ(r.strokes, 6u);
  EXPECT_EQ(r.backspaces, 1u);
  EXPECT_EQ(DescribeResult(r), "17.1 wpm, 0.55 strokes a character, 0.0 % uncorrected errors, "
                               "1 corrected error, 3 words picked");
}

TEST(Practice, TimesFromTheFirstGesturesStartAndSkipsAnEmptyPhrase) {
  Writer w({"ab", "cd", "ef"});
  w.Write("\n");  // nothing written: skipped, no row
  EXPECT_EQ(w.session.Phrase(), "cd");
  EXPECT_EQ(w.session.PhraseNumber(), 1u);
  // A gesture that gives nothing still starts the clock; capitals count.
  w.output.SendCharacter(1);
  w.clock.Advance(3000);
  w.output.SendKeyStroke(4);
  w.output.SendCharacter(0);
  w.Write("Cd");
  w.clock.Advance(5000);  // the time to the line feed is not counted
  w.Write("\n");
  ASSERT_EQ(w.session.Results().size(), 1u);
  EXPECT_EQ(w.session.Results()[0].transcribed, "Cd");
  EXPECT_DOUBLE_EQ(w.session.Results()[0].seconds, 5.0);
  EXPECT_EQ(w.session.Results()[0].Distance(), 1u);
  EXPECT_EQ(w.session.Phrase(), "ef");
}

TEST(Practice, CsvHasOneRowPerPhraseWithNumbersInTheCLocaleFormAndQuotedText) {
  Writer w({"a b"});
  w.Write("a b\n", 500);
  std::vector<PhraseResult> results = w.session.Results();
  // Nothing the table types needs quoting, but a phrase set may.
  results.push_back({"say \"hi\", then", "say hi then", 3.5, 1});
  ASSERT_TRUE(testing::UseCommaLocale())
      << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
  const std::string csv = SessionCsv(results, "2026-12-18T10:00:00");
  testing::UseCLocale();
  EXPECT_EQ(csv,
            "session,phrase,presented,transcribed,seconds,characters,wpm,msd,"
            "uncorrected_error_rate,corrected_errors,strokes,picks\r\n"
            "2026-12-18T10:00:00,1,a b,a b,1.500,3,16.00,0,0.0000,0,3,0\r\n"
            "2026-12-18T10:00:00,2,\"say \"\"hi\"\", then\",say hi then,3.500,11,34.29,3,0.2143,1,0,0\r\n");
}

TEST(Practice, PhrasesAreTheStandardSetInAnOrderFixedBySeedOnEveryPlatform) {
  const std::vector<std::string>& all = StandardPhrases();
  ASSERT_EQ(all.size(), 500u);
  EXPECT_EQ(all.front(), "my watch fell in the water");
  const std::vector<std::string> a = ShuffledPhrases(all, 7), b = ShuffledPhrases(all, 7);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, ShuffledPhrases(all, 8));
  EXPECT_EQ(std::set<std::string>(a.begin(), a.end()), std::set<std::string>(all.begin(), all.end()));
  // Our own generator, not the library's: these hold with any compiler.
  EXPECT_EQ(a[0], "this mission statement is baloney");
  EXPECT_EQ(a[1], "fine but only in moderation");
  EXPECT_EQ(ParsePhrases("one  \r\n\r\n two\n\nthree"),
            (std::vector<std::string>{"one", " two", "three"}));
}

TEST(Practice, TheRouterSendsKeysToPracticeAndTheMouseOnAsUsual) {
  ManualClock clock;
  PracticeSession session({"x"}, clock);
  RecordingSink target;
  KeyRouter router(target);
  CEventOutput output(router);
  router.TakeKeys(&session);
  output.SendCharacter('x');
  output.MoveMouse(3, -2);
  output.PressLeftButton();
  output.ReleaseLeftButton();
  EXPECT_EQ(session.Typed(), "x");
  ASSERT_EQ(target.records.size(), 3u);
  for (const InputRecord& r : target.records) EXPECT_EQ(r.type, InputRecord::Type::Mouse);
  router.TakeKeys(nullptr);
  output.SendCharacter('y');
  EXPECT_EQ(session.Typed(), "x");
  EXPECT_EQ(target.records.size(), 5u);
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

TEST(Practice, SavedSessionsReadBackAndAnythingElseIsRefusedWithItsLine) {
  const std::vector<PhraseResult> day1{{"a b", "a b", 1.5, 0}, {"say \"hi\", x", "say hi x", 3.25, 2}};
  const std::vector<PhraseResult> day2{{"c", "d", 0.5, 1}};
  // Two sessions in one file: the second's rows after the first's.
  const std::string second = SessionCsv(day2, "2026-12-18T10:00:00");
  const std::string csv = SessionCsv(day1, "2026-12-17T10:00:00") +
                          second.substr(second.find('\n') + 1);
  std::vector<SavedSession> read;
  std::string error;
  ASSERT_TRUE(ParseSessionCsv(csv, read, error)) << error;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].start, "2026-12-17T10:00:00");
  ASSERT_EQ(read[0].results.size(), 2u);
  EXPECT_EQ(read[0].results[1].presented, "say \"hi\", x");
  EXPECT_EQ(read[0].results[1].transcribed, "say hi x");
  EXPECT_EQ(read[0].results[1].seconds, 3.25);
  EXPECT_EQ(read[0].results[1].backspaces, 2u);
  EXPECT_EQ(read[1].results[0].transcribed, "d");
  // Found by fuzzing: seconds finer than the file's milliseconds are
  // rounded as they are read, so a summary written back reads back the same.
  // A file saved before strokes and picks were counted: ten fields a row.
  const std::string header =
      "session,phrase,presented,transcribed,seconds,characters,wpm,msd,uncorrected_error_rate,"
      "corrected_errors\r\n";
  std::vector<SavedSession> fine;
  ASSERT_TRUE(ParseSessionCsv(header + "s,1,a,a,1.2345678,1,0,0,0,0\r\n", fine, error)) << error;
  EXPECT_EQ(fine[0].results[0].seconds, 1.235);

  const struct {
    std::string text, error;
  } bad[] = {
      {"", "1: the file is empty"},
      {"time,wpm\r\n", "1: not a practice summary: the first line is not its header"},
      {header + "s,1,a,a,1.0,1,0,0,0\r\n", "2: a row has ten fields, separated by commas"},
      {header + "s,1,\"a,a,1.0,1,0,0,0,0\r\n", "2: a row has ten fields, separated by commas"},
      {header + "s,1,\"a\"b,a,1.0,1,0,0,0,0\r\n", "2: a row has ten fields, separated by commas"},
      {header + "\r\ns,1,a,a,fast,1,0,0,0,0\r\n",
       "3: the phrase number, the seconds or the corrected errors are not numbers"},
      {header + "s,1,a,a,nan,1,0,0,0,0\r\n",
       "2: the phrase number, the seconds or the corrected errors are not numbers"},
      {header + "s,1,a,a,1.0,1,0,0,0,-1\r\n",
       "2: the phrase number, the seconds or the corrected errors are not numbers"},
  };
  for (const auto& b : bad) {
    std::vector<SavedSession> untouched = read;
    EXPECT_FALSE(ParseSessionCsv(b.text, untouched, error)) << b.text;
    EXPECT_EQ(error, b.error) << b.text;
    EXPECT_EQ(untouched.size(), 2u);
  }
}

}  // namespace
}  // namespace tavrel
