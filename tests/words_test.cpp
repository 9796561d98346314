// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "recognition/letters.h"
#include "words/completion.h"
#include "words/ngram_model.h"
#include "words/word_list.h"

namespace tavrel {

// The built-in lists and models as the program holds them.
extern const char kGermanWordText[], kFrenchWordText[], kSpanishWordText[];
extern const char kGermanNgramText[], kFrenchNgramText[], kSpanishNgramText[];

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
      {"good\t3\nbad word\n", "list:2: a word is letters only, not 'bad word'"},
      {"don't\n", "list:1: a word is letters only, not 'don't'"},
      {"x\xc3\x97y\n", "list:1: a word is letters only, not 'x\xc3\x97y'"},
      {"caf\xe9\n", "list:1: a word is letters only, not 'caf\\xe9'"},
      {"\nword\t\n", "list:2: the count after the tab must be a whole number from 0 to "
                     "18446744073709551615, not ''"},
      {"word\t-1\n", "list:1: the count after the tab must be a whole number from 0 to "
                     "18446744073709551615, not '-1'"},
      {"word\t99999999999999999999\n", "list:1: the count after the tab must be a whole number "
                                       "from 0 to 18446744073709551615, not "
                                       "'99999999999999999999'"},
      {"\tword\n", "list:1: a word is letters only, not ''"},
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
// Words of any Latin letters, as the list writes them: a capital the
// letters typed lack is mended by the pick, one typed is kept, and the
// letters with accents count as letters.
TEST(Completion, AccentsAndCapitalsAreTypedAsTheListWritesThem) {
  const WordList l = List("Stra\u00dfe\t10\nstraff\t5\nr\u00e9ponse\t10\n\u00fcber\t10\n");
  Completion c(l);
  const auto type = [&c](std::u32string_view text) {
    for (const char32_t ch : text) c.Typed(ch);
  };
  type(U"stra");
  EXPECT_EQ(c.Candidates()[0], "Stra\u00dfe");
  EXPECT_EQ(c.Prefix(), "stra");
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("\b\b\b\bStra\u00dfe "));
  // Taken back whole: the seven characters it wrote.
  EXPECT_EQ(c.BackspacesBefore('\b'), 6u);
  c.Typed('\b');
  EXPECT_EQ(c.Prefix(), "");
  type(U"Str");
  EXPECT_EQ(c.Typing(TL), std::optional<std::string>("a\u00dfe "));
  type(U" R\u00c9");
  EXPECT_EQ(c.Prefix(), "r\u00e9");
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("ponse "));
  type(U"\u00fc\u00e7");
  c.Typed('\b');  // one character, two bytes
  EXPECT_EQ(c.Prefix(), "\u00fc");
  EXPECT_EQ(c.Candidates()[0], "\u00fcber");
}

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

// A model small enough to reckon by hand: after "the", "cat" (0.5) and
// "car" (0.25); after "<s> the" the triple gives "car" 0.9.
constexpr const char* kSmallModel =
    "<s>\t-99\t-0.5\ncar\t-2\t0\ncarpet\t-2.5\t0\ncat\t-2\t0\ndog\t-1.5\t0\n"
    "the\t-1\t-0.3\n"
    "<s> the\t-0.2\t-0.1\nthe car\t-0.60206\t0\nthe cat\t-0.30103\t0\n"
    "<s> the car\t-0.045757\n";

NgramModel Model(const char* text) {
  NgramModel m;
  std::string error;
  EXPECT_TRUE(NgramModel::Parse(text, "model", m, error)) << error;
  return m;
}

TEST(NgramModel, BacksOffFromTriplesToPairsToWordsAndFindsFollowersOfAPrefix) {
  const NgramModel m = Model(kSmallModel);
  ASSERT_EQ(m.Words(), 6u);
  const auto id = [&m](const char* w) { return m.Id(w); };
  const auto cat = static_cast<std::uint32_t>(id("cat")), car = static_cast<std::uint32_t>(id("car")),
             dog = static_cast<std::uint32_t>(id("dog"));
  EXPECT_EQ(id("bird"), -1);
  EXPECT_FLOAT_EQ(m.LogProb(id("<s>"), id("the"), car), -0.045757f);
  // No triple: the pair, below the context's backoff.
  EXPECT_FLOAT_EQ(m.LogProb(id("<s>"), id("the"), cat), -0.1f - 0.30103f);
  // No pair either: the word, below both backoffs.
  EXPECT_FLOAT_EQ(m.LogProb(id("<s>"), id("the"), dog), -0.1f - 0.3f - 1.5f);
  EXPECT_FLOAT_EQ(m.LogProb(-1, id("the"), cat), -0.30103f);
  EXPECT_FLOAT_EQ(m.LogProb(-1, -1, dog), -1.5f);
  std::vector<NgramModel::Scored> f;
  m.Followers(id("<s>"), id("the"), "ca", f);
  ASSERT_EQ(f.size(), 2u);  // carpet never followed "the"
  EXPECT_EQ(m.Word(f[0].word), "car");
  EXPECT_FLOAT_EQ(f[0].logProb, -0.045757f);
  EXPECT_EQ(m.Word(f[1].word), "cat");
  EXPECT_FLOAT_EQ(f[1].logProb, -0.1f - 0.30103f);
  f.clear();
  m.Followers(-1, id("dog"), "", f);
  EXPECT_TRUE(f.empty());
}

TEST(NgramModel, BadLinesNameTheLineAndChangeNothing) {
  const struct {
    const char* text;
    const char* error;
  } rows[] = {
      {"the\t-1\t0\nThe\t-1\t0\n", "model:2: a word is small letters only, or <s>, not 'The'"},
      {"the\t-1\n", "model:1: 'the' takes two numbers after it, each after a tab"},
      {"a\t-1\t0\nb\t-1\t0\na b c\t-1\t0\n", "model:3: 'a b c' takes one number after it, each after a tab"},
      {"the\tx\t0\n", "model:1: not a number: 'x'"},
      {"the\tnan\t0\n", "model:1: not a number: 'nan'"},
      {"the\t0.5\t0\n", "model:1: a log10 probability is 0 or less, not '0.5'"},
      {"a b c d\t-1\n", "model:1: an n-gram is one to three words, not 'a b c d'"},
      {"a\t-1\t0\na b\t-1\t0\nb\t-1\t0\n", "model:2: 'b' is not among the words above"},
      {"a\t-1\t0\nb\t-1\t0\na b\t-1\t0\nb\t-1\t0\n", "model:4: words come before pairs, and pairs before triples"},
      {"a\t-1\t0\na\t-1\t0\n", "model:2: 'a' comes out of the order of spelling, or twice"},
      {"b\t-1\t0\na\t-1\t0\n", "model:2: 'a' comes out of the order of spelling, or twice"},
      {"a\t-1\t0\na a a\t-1\n", "model:2: 'a a a' has no pair of its first two words above"},
      {"a\t-1\t0\na a\t-1\t0\na a\t-2\t0\n",
       "model:3: 'a a' comes out of the order of its words' spelling, or twice"},
      {"a\t-1\t0\nb\t-1\t0\nb a\t-1\t0\na b\t-2\t0\n",
       "model:4: 'a b' comes out of the order of its words' spelling, or twice"},
  };
  for (const auto& r : rows) {
    NgramModel m = Model("kept\t-1\t0\n");
    std::string error;
    EXPECT_FALSE(NgramModel::Parse(r.text, "model", m, error)) << r.text;
    EXPECT_EQ(error, r.error);
    EXPECT_EQ(m.Words(), 1u);
  }
}

TEST(NgramModel, TheBuiltInModelParsesAndKnowsWhatComesNext) {
  const NgramModel& m = NgramModel::BuiltIn();
  EXPECT_GT(m.Words(), 30000u);
  EXPECT_GT(m.Pairs(), 300000u);
  EXPECT_GT(m.Triples(), 200000u);
  const auto id = [&m](const char* w) { return m.Id(w); };
  // "of the" beats "of and"; "thank you" beats "thank the".
  EXPECT_GT(m.LogProb(-1, id("of"), static_cast<std::uint32_t>(id("the"))),
            m.LogProb(-1, id("of"), static_cast<std::uint32_t>(id("and"))));
  EXPECT_GT(m.LogProb(id("<s>"), id("thank"), static_cast<std::uint32_t>(id("you"))),
            m.LogProb(id("<s>"), id("thank"), static_cast<std::uint32_t>(id("the"))));
}

// Every language's list and model parse, as the program reads them, and
// complete in their own spelling.
TEST(WordList, EachLanguagesListAndModelParseAndCompleteInTheirSpelling) {
  const struct {
    Language language;
    const char *words, *ngrams, *begun, *offered;
  } rows[] = {
      {Language::German, kGermanWordText, kGermanNgramText, "stra\u00df", "Stra\u00dfe"},
      {Language::French, kFrenchWordText, kFrenchNgramText, "r\u00e9pon", "r\u00e9ponse"},
      {Language::Spanish, kSpanishWordText, kSpanishNgramText, "ma\u00f1a", "ma\u00f1ana"},
  };
  for (const auto& r : rows) {
    WordList l;
    NgramModel m;
    std::string error;
    EXPECT_TRUE(WordList::Parse(r.words, "list", l, error)) << error;
    EXPECT_TRUE(NgramModel::Parse(r.ngrams, "model", m, error)) << error;
    EXPECT_GT(l.size(), 30000u);
    EXPECT_GT(m.Pairs(), 50000u);
    Completion c(WordList::BuiltIn(r.language), Completion::BuiltInModel(r.language));
    c.Prepare();
    c.WaitForModel();
    // Offered on the way: once offered and passed over, it is not offered again.
    bool seen = false;
    const std::u32string begun = Utf32(r.begun).value();
    for (const char32_t ch : begun) {
      c.Typed(ch);
      const auto& offered = c.Candidates();
      seen = seen || std::find(offered.begin(), offered.end(), r.offered) != offered.end();
    }
    EXPECT_TRUE(seen) << r.begun;
  }
}

// With a model the words come before a word's first letter too: at the
// start, after a space or a line feed, never straight after a mark, where
// the word would stick to it; at a sentence's start with a capital.
TEST(Completion, WithAModelWordsComeBeforeTheFirstLetterFromTheWordsBefore) {
  const NgramModel m = Model(kSmallModel);
  const WordList l = List("the\t90\ncat\t10\ncar\t10\ncarpet\t5\ndog\t50\n");
  Completion c(l, [&m]() -> const NgramModel& { return m; });
  c.Prepare();
  c.WaitForModel();
  // At the start: "the" follows "<s>"; then the list's most likely words.
  EXPECT_EQ(c.Candidates()[0], "the");
  EXPECT_EQ(c.Candidates()[1], "dog");
  EXPECT_EQ(c.Typing(TL), std::optional<std::string>("the "));
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("the "));
  // After "<s> the": the triple's "car", then the pair's "cat".
  EXPECT_EQ(c.Candidates()[0], "car");
  EXPECT_EQ(c.Candidates()[1], "cat");
  // A backspace right after takes the pick back, as ever.
  EXPECT_EQ(c.BackspacesBefore('\b'), 3u);
  c.Typed('\b');
  EXPECT_EQ(c.Candidates()[0], "the");
  for (const signed char ch : {'t', 'h', 'e', ' '}) c.Typed(ch);
  EXPECT_EQ(c.Candidates()[0], "car");
  // The words offered and passed over by a letter are not the word: others
  // take their places.
  c.Typed('c');
  EXPECT_EQ(c.Candidates()[0], "carpet");
  EXPECT_EQ(c.Candidates()[1], "");
  // Mending the word brings them back, and the letters and the words
  // before decide together.
  for (const signed char ch : {'a', 'x', '\b'}) c.Typed(ch);
  EXPECT_EQ(c.Candidates()[0], "car");  // not "carpet", that the list has too
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("r "));
  // Straight after a mark nothing is offered; after its space it is, and
  // after a full stop the word comes with a capital.
  c.Typed(',');
  EXPECT_EQ(c.Candidates()[0], "");
  c.Typed(' ');
  EXPECT_NE(c.Candidates()[0], "");
  c.Typed('.');
  EXPECT_EQ(c.Candidates()[0], "");
  c.Typed(' ');
  EXPECT_EQ(c.Candidates()[0], "the");
  EXPECT_EQ(c.Pick(TL), std::optional<std::string>("The "));
  EXPECT_EQ(c.Candidates()[0], "car");
  // A line feed starts afresh too, without a capital.
  c.Typed('\n');
  EXPECT_EQ(c.Typing(TL), std::optional<std::string>("the "));
}

// A word written in this run comes back among the candidates of any
// context, also one that neither the model nor the list holds.
TEST(Completion, WithAModelTheWordsOfThisRunComeBack) {
  const NgramModel m = Model(kSmallModel);
  const WordList l = List("the\t90\ncat\t10\ncar\t10\ndog\t50\n");
  Completion c(l, [&m]() -> const NgramModel& { return m; });
  c.Prepare();
  c.WaitForModel();
  for (const signed char ch : {'z', 'o', 'r', 'b', 'a', ' ', 'd', 'o', 'g', ' '}) c.Typed(ch);
  // Below "the" and "dog", which this run wrote too.
  EXPECT_EQ(c.Candidates()[2], "zorba");
  EXPECT_EQ(c.Pick(BL), std::optional<std::string>("zorba "));
}

// Learning: the words written go into what is learned (a new one at its
// second time) and come back from it in a later run, after the word they
// followed; nothing is learned while learning is paused.
TEST(Completion, LearnedWordsAreOfferedInALaterRunAndNothingIsLearnedWhilePaused) {
  const NgramModel m = Model(kSmallModel);
  const WordList l = List("the\t90\ncat\t10\ncar\t10\ndog\t50\n");
  LearnedWords learned;
  bool paused = false;
  const auto type = [](Completion& c, const char* text) {
    for (const char* p = text; *p; ++p) c.Typed(static_cast<char32_t>(*p));
  };
  {
    Completion c(l, [&m]() -> const NgramModel& { return m; });
    c.Prepare();
    c.WaitForModel();
    c.SetLearning(&learned, [&paused] { return paused; });
    type(c, "my zorba. my zorba. ");
    paused = true;
    type(c, "secret words. ");
    paused = false;
  }
  EXPECT_EQ(learned.Count("zorba"), 2u);
  EXPECT_EQ(learned.Count("my", "zorba"), 1u) << "the first time it was not learned yet";
  EXPECT_EQ(learned.Count("secret"), 0u);
  EXPECT_EQ(learned.Count("words"), 0u);
  // A later run: after "my", zorba is offered before its first letter.
  Completion c(l, [&m]() -> const NgramModel& { return m; });
  c.Prepare();
  c.WaitForModel();
  c.SetLearning(&learned);
  type(c, "my ");
  const auto& shown = c.Candidates();
  const auto at = std::find(shown.begin(), shown.end(), "zorba");
  ASSERT_NE(at, shown.end());
  EXPECT_EQ(c.Pick(Completion::kPickCorners[static_cast<std::size_t>(at - shown.begin())]),
            std::optional<std::string>("zorba "));
  EXPECT_EQ(learned.Count("zorba"), 3u);
  // Taken back, the pick is not learned either.
  c.Typed('\b');
  EXPECT_EQ(learned.Count("zorba"), 2u);
}

}  // namespace
}  // namespace tavrel
