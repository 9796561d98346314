// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each language has built in, read from its text at its first use
// only: one language's costs the memory, not all four.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>

#include "language/language.h"

namespace tavrel {

// `texts` in the order of kLanguages; `read` makes a T of one. Each
// caller's `Read` has its own values.
template <class T, class Read>
const T& BuiltInFor(Language language, const std::array<const char*, kLanguages.size()>& texts, Read read) {
  static std::array<std::once_flag, kLanguages.size()> once;
  static std::array<std::optional<T>, kLanguages.size()> made;
  const auto i = static_cast<std::size_t>(language);
  std::call_once(once[i], [&] { made[i].emplace(read(texts[i])); });
  return *made[i];
}

}  // namespace tavrel
