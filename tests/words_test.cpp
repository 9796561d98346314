#include <gtest/gtest.h>

#include <string>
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
}

TEST(WordList, TheBuiltInListParsesAndRanksCommonWordsFirst) {
  const WordList& l = WordList::BuiltIn();
  EXPECT_GT(l.size(), 40000u);
  Completer c(l);
  EXPECT_EQ(c.Candidates("th"), (std::vector<std::string>{"the", "that", "this"}));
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

TEST(Completion, APickTypesTheRestAndASpaceAndABackspaceTakesItBack) {
  const WordList l = List("hello\t50\nhelp\t40\nhelm\t30\nworld\t20\n");
  Completion c(l);
  EXPECT_EQ(c.Pick(TL), std::nullopt);  // nothing begun, nothing offered
  for (const signed char ch : {'H', 'e'}) EXPECT_EQ(c.Typed(ch), 0u);
  EXPECT_EQ(c.Candidates()[0], "hello");
  EXPECT_EQ(c.Candidates()[2], "helm");
  EXPECT_EQ(c.Pick(BR), std::nullopt);  // not a pick corner
  EXPECT_EQ(c.Pick(BL), std::optional<std::string>("lm "));
  EXPECT_EQ(c.Prefix(), "");
  // The flick's own backspace removes the space; two more take the letters.
  EXPECT_EQ(c.Typed('\b'), 2u);
  EXPECT_EQ(c.Prefix(), "he");
  EXPECT_EQ(c.Candidates()[2], "helm");
  // Written once, helm now comes first.
  EXPECT_EQ(c.Pick(BL), std::optional<std::string>("lm "));
  EXPECT_EQ(c.Typed('w'), 0u);
  EXPECT_EQ(c.Candidates()[0], "world");
  EXPECT_EQ(c.Typed('\b'), 0u);  // an ordinary backspace, not right after a pick
  EXPECT_EQ(c.Prefix(), "");
  for (const signed char ch : {'h', 'e', 'l'}) c.Typed(ch);
  EXPECT_EQ(c.Candidates()[0], "helm");
  EXPECT_EQ(c.Picks(), 2u);
}

}  // namespace
}  // namespace tavrel
