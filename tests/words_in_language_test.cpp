// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each language's words and learned words, as the window switches to it.
#include <gtest/gtest.h>

#include "app/wiring.h"

namespace tavrel {
namespace {

TEST(Words, EachLanguageKeepsItsOwnLearnedWordsBesideTheStartsFile) {
  const struct {
    const char* path;
    Language language;
    const char* inLanguage;
  } rows[] = {
      {"/home/a/.local/share/tavrel/learned-words", Language::German, "/home/a/.local/share/tavrel/learned-words-de"},
      {"C:\\Users\\a\\Rondel Tavrel\\learned-words.txt", Language::French,
       "C:\\Users\\a\\Rondel Tavrel\\learned-words-fr.txt"},
      {"/tmp/my.txt.d/words", Language::Spanish, "/tmp/my.txt.d/words-es"},
      {"/tmp/.txt", Language::German, "/tmp/.txt-de"},
  };
  for (const auto& r : rows) EXPECT_EQ(PathInLanguage(r.path, r.language), r.inLanguage);

  // --learn's file is the start language's; the desktop's place is English's.
  Words given;
  given.start = Language::German;
  given.learnPath = "/tmp/mine";
  given.defaultLearnPath = "/home/a/learned-words";
  EXPECT_EQ(given.LearnedIn(Language::German)->Path(), "/tmp/mine");
  EXPECT_EQ(given.LearnedIn(Language::English)->Path(), "/tmp/mine-en");
  Words desktop;
  desktop.start = Language::German;
  desktop.defaultLearnPath = "/home/a/learned-words";
  EXPECT_EQ(desktop.LearnedIn(Language::German)->Path(), "/home/a/learned-words-de");
  EXPECT_EQ(desktop.LearnedIn(Language::English)->Path(), "/home/a/learned-words");
  EXPECT_EQ(Words{}.LearnedIn(Language::French), nullptr);  // no home: nowhere to learn
  // One completion a language, of that language's words.
  EXPECT_NE(desktop.CompletionIn(Language::German), desktop.CompletionIn(Language::English));
  EXPECT_EQ(desktop.CompletionIn(Language::German), desktop.Start());
}

}  // namespace
}  // namespace tavrel
