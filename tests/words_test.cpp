// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "words/completion.h"
#include "words/word_list.h"

namespace tavrel {
namespace {

WordList List(const char* text) {
  WordList l;
  std::string error;
  EXPECT_TRUE(WordList::Parse(text, "list", l, error)) << error;
  return l;
}

TEST(WordList, BadLinesNameTheLineAndChangeNothing) {
  struct Row {
    const char* text;
    const char* error;
  } rows[] = {
      {"good\t3\nbad word\n", "list:2: a word is letters a to z only, not 'bad word'"},
      {"don't\n", "list:1: a word is letters a to z only, not 'don't'"},
      {"caf\xc3\xa9\n", "list:1: a word is letters a to z only, not 'caf\xc3\xa9'"},
      {"\nword\t\n", "list:2: the count after the tab must be a whole number from 0 to "
                     "18446744073709551615, not ''"},
      {"word\t-1\n", "list:1: the count after the tab must be a whole number from 0 to "
                     "18446744073709551615, not '-1'"},
      {"word\t99999999999999999999\n", "list:1: the count after the tab must be a whole number "
                                       "from 0 to 18446744073709551615, not "
                                       "'99999999999999999999'"},
      {"\tword\n", "list:1: a word is letters a to z only, not ''"},
  };
  for (const Row& r : rows) {
    WordList l = List("kept\n");
    std::string error;
    EXPECT_FALSE(WordList::Parse(r.text, "list", l, error)) << r.text;
    EXPECT_EQ(error, r.error);
    EXPECT_EQ(l.size(), 1u);
  }
  std::string error;
  WordList l;
  EXPECT_FALSE(WordList::Load("/nonexistent/words.txt", l, error));
  EXPECT_EQ(error, "cannot read the word list /nonexistent/words.txt");
  // A folder reads as nothing at all, which must not pass for an empty list.
  const std::string folder = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(WordList::Load(folder, l, error));
  EXPECT_EQ(error, "cannot read the word list " + folder);
}

TEST(WordList, TheBuiltInListParsesAndRanksCommonWordsFirst) {
  const WordList& l = WordList::BuiltIn();
  EXPECT_GT(l.size(), 40000u);
  Completer c(l);
  EXPECT_EQ(c.Candidates("th"), (std::vector<std::string>{"the", "that", "this"}));
  // Completion offers the spelling, not the subtitles' slips; a contraction
  // stays as the default table, which has no apostrophe, writes it.
  for (const char* begun : {"reciev", "begini", "occure", "becua", "wier", "accidentl"}) {
    for (const std::string& word : c.Candidates(begun)) ADD_FAILURE() << begun << " offers " << word;
  }
  EXPECT_EQ(c.Candidates("recei").front(), "received");
  EXPECT_EQ(c.Candidates("didn"), std::vector<std::string>{"didnt"});
}

TEST(Completer, LongerWordsOfThePrefixMostLikelyFirstAndWrittenWordsRise) {
  // Case folds, a word listed twice keeps its larger count, no count is 1.
  const WordList l = List("Hello\t50\nhelp\t40\nhe\t90\nhelm\nhello\t10\nheap\t45\nhero\t45\r\n");
  Completer c(l);
  EXPECT_EQ(c.Candidates("he"), (std::vector<std::string>{"hello", "heap", "hero"}));
  EXPECT_EQ(c.Candidates("hel", 5), (std::vector<std::string>{"hello", "help", "helm"}));
  EXPECT_EQ(c.Candidates("hello"), std::vector<std::string>{});
  EXPECT_EQ(c.Candidates(""), std::vector<std::string>{});
  c.Written("helm");
  EXPECT_EQ(c.Candidates("hel", 1), std::vector<std::string>{"helm"});
  c.Unwritten("helm");
  EXPECT_EQ(c.Candidates("hel", 1), std::vector<std::string>{"hello"});
  // A word of this run that the list lacks is offered too.
  c.Written("helicopter");
  EXPECT_EQ(c.Candidates("heli"), std::vector<std::string>{"helicopter"});
}

TEST(Completer, ManyWordsOfAPrefixRankAsOneByOneWould) {
  // 2,000 words of "a" (the long way through the list's order by count)
  // and some of "b" (looked at one by one), counts with ties.
  std::string text;
  std::vector<std::pair<std::string, std::uint64_t>> all;
  for (int i = 0; i < 2000; ++i) {
    std::string w = "a";
    for (int k = i; k > 0; k /= 26) w += static_cast<char>('a' + k % 26);
    if (i < 40) w[0] = 'b';
    all.push_back({w, static_cast<std::uint64_t>((i * 7919) % 97)});
    text += w + "\t" + std::to_string(all.back().second) + "\n";
  }
  const WordList l = List(text.c_str());
  Completer c(l);
  for (const char* w : {"abc", "azz", "bd", "ab"}) c.Written(w);
  c.Written("abc");
  for (const char* prefix : {"a", "ab", "b", "aq"}) {
    // One by one: score, then the alphabet.
    std::vector<std::pair<std::uint64_t, std::string>> scored;
    auto words = all;
    words.push_back({"ab", 0});  // written, not listed
    for (const auto& [w, n] : words) {
      if (w.size() <= std::string(prefix).size() || !w.starts_with(prefix)) continue;
      const int times = w == "abc" ? 2 : (w == "azz" || w == "bd" || w == "ab") ? 1 : 0;
      scored.push_back({n + times * 1'000'000ull, w});
    }
    std::sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) {
      return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    std::vector<std::string> want;
    for (std::size_t i = 0; i < 3 && i < scored.size(); ++i) want.push_back(scored[i].second);
    EXPECT_EQ(c.Candidates(prefix), want) << prefix;
  }
}

TEST(Completion, APickTypesTheRestAndASpaceAndABackspaceTakesItBack) {
  const WordList l = List("hello\t50\nhelp\t40\nhelm\t30\nworld\t20\n");
  Completion c(l);
  EXPECT_EQ(c.Pick(TL), std::nullopt);  // nothing begun, nothing offered
  for (const signed char ch : {'H', 'e'}) {
    EXPECT_EQ(c.BackspacesBefore(ch), 0u);
    c.Typed(ch);
  }
  EXPECT_EQ(c.Candidates()[0], "hello");
  EXPECT_EQ(c.Candidates()[2], "helm");
  EXPECT_EQ(c.Pick(BR), std::nullopt);  // not a pick corner
  EXPECT_EQ(c.Pick(BL), std::optional<std::string>("lm "));
  EXPECT_EQ(c.Prefix(), "");
  // The flick's own backspace removes one; two more go first.
  EXPECT_EQ(c.BackspacesBefore('\b'), 2u);
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "he");
  EXPECT_EQ(c.Candidates()[2], "helm");
  // Written once, helm now comes first.
  EXPECT_EQ(c.Pick(BL), std::optional<std::string>("lm "));
  // A full stop or line feed right after takes the space's place.
  EXPECT_EQ(c.BackspacesBefore('.'), 1u);
  EXPECT_EQ(c.BackspacesBefore('\n'), 1u);
  EXPECT_EQ(c.BackspacesBefore('x'), 0u);
  c.Typed('w');
  EXPECT_EQ(c.Candidates()[0], "world");
  EXPECT_EQ(c.BackspacesBefore('\b'), 0u);  // an ordinary backspace, not right after a pick
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "");
  for (const signed char ch : {'h', 'e', 'l'}) c.Typed(ch);
  EXPECT_EQ(c.Candidates()[0], "helm");
  EXPECT_EQ(c.Picks(), 2u);
}

// A backspace over a word's end takes the word up again, with its
// candidates, and takes back its having been written.
TEST(Completion, ABackspaceOverAWordsEndBeginsTheWordAgain) {
  const WordList l = List("hello\t50\nhelp\t40\nhelm\t30\nhelps\t10\n");
  Completion c(l);
  for (const char ch : std::string("help ")) c.Typed(static_cast<unsigned char>(ch));
  EXPECT_EQ(c.Prefix(), "");
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "help");
  EXPECT_EQ(c.Candidates()[0], "helps");
  for (const char ch : std::string("\b\b")) c.Typed(static_cast<unsigned char>(ch));
  EXPECT_EQ(c.Prefix(), "he");
  EXPECT_EQ(c.Candidates()[0], "hello");  // help was written no more

  // After a pick and a full stop in place of its space; over two ends, none.
  c.Typed('l');
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("lo "));
  c.Typed('.');
  c.Typed(' ');
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "");
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "hello");

  // Backspaces past all that is kept take nothing up.
  Completion d(l);
  for (int i = 0; i < 40; ++i) {
    for (const char ch : std::string("help ")) d.Typed(static_cast<unsigned char>(ch));
  }
  for (int i = 0; i < 200; ++i) d.Typed('\b');
  EXPECT_EQ(d.Prefix(), "");
}

}  // namespace
}  // namespace tavrel
