// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "control/learned_file.h"
#include "tests/fakes/test_dir.h"
#include "words/learned_words.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

LearnedWords Learned(const char* text) {
  LearnedWords l;
  std::string error;
  EXPECT_TRUE(LearnedWords::Parse(text, "learned", l, error)) << error;
  return l;
}

TEST(LearnedWords, BadLinesNameTheLineAndChangeNothing) {
  const struct {
    const char* text;
    const char* error;
  } rows[] = {
      {"good\t3\nBad\t1\n", "learned:2: an entry is a word, or two apart by a space, of small letters, not 'Bad'"},
      {"a b c\t1\n", "learned:1: an entry is a word, or two apart by a space, of small letters, not 'a b c'"},
      {"word\n", "learned:1: after the tab comes how often, a whole number from 1 to 4294967295, not ''"},
      {"word\t0\n", "learned:1: after the tab comes how often, a whole number from 1 to 4294967295, not '0'"},
      {"word\t4294967296\n", "learned:1: after the tab comes how often, a whole number from 1 to 4294967295, not '4294967296'"},
      {"word\t2\nword\t3\n", "learned:2: 'word' is given twice"},
  };
  for (const auto& r : rows) {
    LearnedWords l = Learned("kept\t1\n");
    std::string error;
    EXPECT_FALSE(LearnedWords::Parse(r.text, "learned", l, error)) << r.text;
    EXPECT_EQ(error, r.error);
    EXPECT_EQ(l.Count("kept"), 1u);
  }
}

// A word the list and the model hold is learned at once; a new one at its
// second time, so that one slip is never kept; a pick taken back is not
// learned. What is learned comes back from its file as it was.
TEST(LearnedWords, ANewWordIsLearnedOnlyAtItsSecondTime) {
  LearnedWords l;
  l.Written("", "hello", true);
  EXPECT_EQ(l.Count("hello"), 1u);
  l.Written("hello", "zorba", false);
  EXPECT_EQ(l.Count("zorba"), 0u) << "one slip is not learned";
  EXPECT_EQ(l.Format(), "hello\t1\n");
  l.Written("", "hello", true);
  l.Written("hello", "zorba", false);
  EXPECT_EQ(l.Count("zorba"), 2u);
  EXPECT_EQ(l.Count("hello", "zorba"), 1u);
  l.Written("hello", "there", true);
  l.Unwritten("hello", "there");
  EXPECT_EQ(l.Count("there"), 0u);
  EXPECT_EQ(l.Format(), "hello\t2\nzorba\t2\nhello zorba\t1\n");
  EXPECT_EQ(Learned(l.Format().c_str()).Format(), l.Format());
  EXPECT_TRUE(l.TakeChanged());
  EXPECT_FALSE(l.TakeChanged());
  l.Forget();
  EXPECT_EQ(l.Format(), "");
  EXPECT_EQ(l.Total(), 0u);
}

// Past the most entries every count is halved and those at 0 go: what is
// kept stays small, and the words written most and lately stay.
TEST(LearnedWords, OldCountsAgeSoThatTheFileStaysSmall) {
  LearnedWords l;
  for (int i = 0; i < 10; ++i) l.Written("", "often", true);
  std::string word = "aaaa";
  for (std::size_t n = 0; n < LearnedWords::kMostEntries; ++n) {
    // Every word of four letters apart, each once.
    for (std::size_t i = 4; i-- > 0;) {
      if (++word[i] <= 'z') break;
      word[i] = 'a';
    }
    l.Written("", word, true);
  }
  EXPECT_LE(l.Entries(), LearnedWords::kMostEntries);
  EXPECT_EQ(l.Count("often"), 5u);
  EXPECT_EQ(l.Count(word), 1u) << "the last word written stays";
  EXPECT_LT(l.Format().size(), 1u << 20);
}

TEST(LearnedFile, ReadOnceWrittenWhenChangedAtMostEvery30SecondsAndAtTheEnd) {
  testing::TestDir dir("tavrel-learned");
  const std::string path = (dir.path / "data" / "tavrel" / "learned-words").string();
  std::string error;
  {
    LearnedFile file(path);
    ASSERT_TRUE(file.Open(error)) << error;  // not there yet: empty
    file.Words().Written("", "hello", true);
    file.Tick(100'000);
    EXPECT_EQ(testing::TestDir::Read(path), "hello\t1\n") << "its folder is made";
    file.Words().Written("", "hello", true);
    file.Tick(100'000 + LearnedFile::kSaveEveryMs - 1);
    EXPECT_EQ(testing::TestDir::Read(path), "hello\t1\n") << "not again so soon";
    file.Tick(100'000 + LearnedFile::kSaveEveryMs);
    EXPECT_EQ(testing::TestDir::Read(path), "hello\t2\n");
    file.Words().Written("", "there", true);
  }
  EXPECT_EQ(testing::TestDir::Read(path), "hello\t2\nthere\t1\n") << "at the end";
  LearnedFile again(path);
  ASSERT_TRUE(again.Open(error)) << error;
  EXPECT_EQ(again.Words().Count("hello"), 2u);
  ASSERT_TRUE(again.Forget(error)) << error;
  EXPECT_EQ(testing::TestDir::Read(path), "");
}

TEST(LearnedFile, ADamagedFileIsSaidWithItsLineAndNeverWritten) {
  testing::TestDir dir("tavrel-learned");
  const std::string path = dir.Write("learned", "hello\t1\nbad line\n");
  std::string error;
  {
    LearnedFile file(path);
    EXPECT_FALSE(file.Open(error));
    EXPECT_EQ(error, path + ":2: after the tab comes how often, a whole number from 1 to 4294967295, "
                            "not ''; nothing is learned, and the file is left as it is");
    file.Words().Written("", "word", true);
    file.Tick(1'000'000);
  }
  EXPECT_EQ(testing::TestDir::Read(path), "hello\t1\nbad line\n");
  // A folder where the file should be: said.
  fs::create_directories(dir.path / "taken");
  LearnedFile taken((dir.path / "taken").string());
  EXPECT_FALSE(taken.Open(error));
  EXPECT_EQ(error, "cannot read the learned words " + (dir.path / "taken").string());
}

}  // namespace
}  // namespace tavrel
