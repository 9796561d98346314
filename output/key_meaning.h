// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a virtual-key code stands for on a keyboard without Windows: the
// one table every Linux sink and the text sink translate from.
#pragma once

#include <cstdint>

namespace tavrel {

struct KeyMeaning {
  enum class Kind : std::uint8_t { Nothing, Shift, Char };
  Kind kind = Kind::Nothing;
  // For Char: 'a'-'z' (a letter key, unshifted), '0'-'9', ' ', '.',
  // '\b' backspace, '\t' tab, '\r' return.
  char ch = 0;
};

// Codes with no key of their own (the markers 1, 4 and 5, 0x17, 0xFFE7,
// ...) mean nothing and are not sent.
constexpr KeyMeaning MeaningOf(std::uint16_t code) {
  using K = KeyMeaning::Kind;
  if (code >= 0x41 && code <= 0x5A) return {K::Char, static_cast<char>('a' + (code - 0x41))};
  if (code >= 0x30 && code <= 0x39) return {K::Char, static_cast<char>(code)};
  switch (code) {
    case 0x08: return {K::Char, '\b'};
    case 0x09: return {K::Char, '\t'};
    case 0x0D: return {K::Char, '\r'};
    case 0x10: return {K::Shift, 0};
    case 0x20: return {K::Char, ' '};
    case 0x6E: return {K::Char, '.'};
    default: return {};
  }
}

}  // namespace tavrel
