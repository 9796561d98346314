// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language: which the locale names, and the texts in it.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/commands.h"
#include "control/prompts.h"
#include "language/language.h"

namespace tavrel {
namespace {

TEST(Language, TheLocaleNamesItAsTheCLibraryReadsIt) {
  const struct {
    const char *all, *messages, *lang;
    Language language;
  } rows[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "de_DE.UTF-8", Language::German},
      {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", Language::French},
      {"es_MX", "fr_FR", "de_DE", Language::Spanish},
      {"", "", "es", Language::Spanish},     // empty counts as unset
      {nullptr, nullptr, "it_IT.UTF-8", Language::English},
      {nullptr, nullptr, "C.UTF-8", Language::English},
      {nullptr, nullptr, "POSIX", Language::English},
      {nullptr, nullptr, "deu", Language::English},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(LanguageOfLocale(r.all, r.messages, r.lang), r.language) << (r.lang ? r.lang : "-");
  }
}

// English is each text as it always was; another language's texts come
// from its catalogue, placeholders and all, and back again.
TEST(Language, TextsComeInTheLanguageChosenAndEnglishStaysAsItIs) {
  ASSERT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(Tr("Menu", "&File"), "&File");
  SetLanguage(Language::German);
  EXPECT_EQ(Tr("Menu", "&File"), "&Datei");
  const MenuRow& open = *std::find_if(MenuTable().begin(), MenuTable().end(),
                                      [](const MenuRow& r) { return r.command == cmd::kFileOpen; });
  EXPECT_EQ(TranslatedItemText(open), "\u00d6&ffnen\tStrg+O");
  EXPECT_EQ(ItemText(open), "&Open\tCtrl+O");  // the table itself stays
  EXPECT_EQ(TrArgs("Practice", "Phrase %1", {"7"}), "Satz 7");
  EXPECT_EQ(Tr("Nowhere", "not in any catalogue"), "not in any catalogue");
  SetLanguage(Language::French);
  EXPECT_EQ(Tr("Menu", "&File"), "&Fichier");
  // A box's sentence begins with a capital, whatever its first letter.
  EXPECT_EQ(AsSentence("\u00e9t\u00e9"), "\u00c9t\u00e9");
  SetLanguage(Language::English);
  EXPECT_EQ(Tr("Practice", "Phrase %1"), "Phrase %1");
}

}  // namespace
}  // namespace tavrel
