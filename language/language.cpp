// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language/language.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace tavrel {
namespace {

// Picks the language of the program's texts and looks each text up. A locale string is cut to its
// leading code and matched against kLanguages. The choice sits in one atomic that Tr reads on each
// call, so a change shows from the next lookup on. TrArgs fills the placeholders in whatever Tr
// returned, translated or English.
std::atomic<Language> g_language{Language::English};

bool Set(const char* value) { return value && *value; }

}  // namespace

const LanguageInfo& InfoOf(Language language) {
  for (const LanguageInfo& info : kLanguages) {
    if (info.language == language) return info;
  }
  return kLanguages[0];
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  // "de_DE.UTF-8" is cut at the underscore to "de"; without a separator the whole string is
  // compared. Case counts: "DE" matches nothing.
  const std::size_t end = code.find_first_of("_-.@");
  const std::string_view two = code.substr(0, end);
  for (const LanguageInfo& info : kLanguages) {
    if (two == info.code) return info.language;
  }
  return std::nullopt;
}

std::optional<Language> LanguageNamed(std::string_view code) {
  return code.size() == 2 ? LanguageOfCode(code) : std::nullopt;
}

Language LanguageOfEnvironment() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // An empty variable counts as unset. One that is set but unknown still wins: LC_ALL=C gives
  // English even beside LANG=de_DE.
  const char* chosen = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : lang;
  return Set(chosen) ? LanguageOfCode(chosen).value_or(Language::English) : Language::English;
}

void SetLanguage(Language language) { g_language = language; }
Language CurrentLanguage() { return g_language; }

std::string Tr(const char* context, const char* english) {
  const Catalogue* catalogue = CatalogueOf(g_language);
  if (!catalogue) return english;
  const auto key = [](const Translation& t) { return std::pair<std::string_view, std::string_view>(t.context, t.source); };
  const std::pair<std::string_view, std::string_view> wanted(context, english);
  // The binary search relies on the catalogue's order; an entry out of place could be missed and
  // its text stay English.
  const Translation* it = std::lower_bound(catalogue->begin, catalogue->end, wanted,
                                           [&key](const Translation& t, const auto& w) { return key(t) < w; });
  return it != catalogue->end && key(*it) == wanted ? it->text : english;
}

std::string TrArgs(const char* context, const char* english, std::initializer_list<std::string_view> args) {
  const std::string text = Tr(context, english);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character below '0' wraps to a huge number and fails n <= 9, so the percent sign in "% of"
    // is copied as it is.
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && n >= 1 && n <= 9 && n <= args.size()) {
      out += *(args.begin() + (n - 1));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace tavrel
