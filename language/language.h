// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The languages the program speaks and completes words in, and its texts
// in the one chosen. Platform-free: both front ends, the headless program
// and the tools read the same catalogues.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

enum class Language { English, German, French, Spanish };

struct LanguageInfo {
  Language language;
  const char* code;  // "de"
  const char* name;  // in the language itself, with its access key: "&Deutsch"
};
inline constexpr std::array<LanguageInfo, 4> kLanguages{{
    {Language::English, "en", "&English"},
    {Language::German, "de", "&Deutsch"},
    {Language::French, "fr", "&Fran\u00e7ais"},
    {Language::Spanish, "es", "E&spa\u00f1ol"},
}};
const LanguageInfo& InfoOf(Language language);

// "de", "de_DE.UTF-8", "fr_CA", "es-ES": the language; nothing for any other
// (English included only as "en...").
std::optional<Language> LanguageOfCode(std::string_view code);
// The language of exactly its code ("de", not "de_DE"), as options and
// files name it; nothing for any other.
std::optional<Language> LanguageNamed(std::string_view code);
// The locale's language as the C library reads it for messages (LC_ALL,
// else LC_MESSAGES, else LANG); English when it is none of ours.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same, of this process's environment.
Language LanguageOfEnvironment();

// The language the texts are in, for the whole program: English until set.
void SetLanguage(Language language);
Language CurrentLanguage();

// `english` in the current language: the catalogue's text for it in
// `context`, or `english` itself in English and where there is none.
std::string Tr(const char* context, const char* english);
// Marks a text for the catalogues where it is translated later by Tr.
#define TAVREL_TR_NOOP(context, english) english
// Tr with "%1", "%2"... replaced by `args` in order.
std::string TrArgs(const char* context, const char* english, std::initializer_list<std::string_view> args);

// The translations of one language, as the catalogues give them (generated).
struct Translation {
  const char* context;
  const char* source;
  const char* text;
};
struct Catalogue {
  Language language;
  const Translation* begin;  // sorted by context, then source
  const Translation* end;
};
const Catalogue* CatalogueOf(Language language);

}  // namespace tavrel
