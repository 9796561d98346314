// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A locale whose decimal point is a comma, as a desktop in German sets it,
// by the name the platform knows it under.
#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>

namespace tavrel::testing {

// True once the C library's locale (and, where the platform names it so,
// the C++ global one) writes 0.5 as "0,5".
inline bool UseCommaLocale() {
  for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
    if (!std::setlocale(LC_ALL, name)) continue;
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      // The C++ library here knows only the "C" locale by name.
    }
    return std::localeconv()->decimal_point[0] == ',';
  }
  return false;
}

inline void UseCLocale() {
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
}

}  // namespace tavrel::testing
