// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/letters.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tavrel {
namespace {

struct Composed {
  Character accent, letter, result;
};

// The small letters with an accent that are one character; capitals follow
// from their small letters.
constexpr std::array<Composed, 76> kComposed{{
    {0x300, 'a', 0xE0},  {0x300, 'e', 0xE8},  {0x300, 'i', 0xEC},  {0x300, 'o', 0xF2},
    {0x300, 'u', 0xF9},  {0x301, 'a', 0xE1},  {0x301, 'c', 0x107}, {0x301, 'e', 0xE9},
    {0x301, 'i', 0xED},  {0x301, 'l', 0x13A}, {0x301, 'n', 0x144}, {0x301, 'o', 0xF3},
    {0x301, 'r', 0x155}, {0x301, 's', 0x15B}, {0x301, 'u', 0xFA},  {0x301, 'y', 0xFD},
    {0x301, 'z', 0x17A}, {0x302, 'a', 0xE2},  {0x302, 'c', 0x109}, {0x302, 'e', 0xEA},
    {0x302, 'g', 0x11D}, {0x302, 'h', 0x125}, {0x302, 'i', 0xEE},  {0x302, 'j', 0x135},
    {0x302, 'o', 0xF4},  {0x302, 's', 0x15D}, {0x302, 'u', 0xFB},  {0x302, 'w', 0x175},
    {0x302, 'y', 0x177}, {0x303, 'a', 0xE3},  {0x303, 'i', 0x129}, {0x303, 'n', 0xF1},
    {0x303, 'o', 0xF5},  {0x303, 'u', 0x169}, {0x304, 'a', 0x101}, {0x304, 'e', 0x113},
    {0x304, 'i', 0x12B}, {0x304, 'o', 0x14D}, {0x304, 'u', 0x16B}, {0x306, 'a', 0x103},
    {0x306, 'g', 0x11F}, {0x306, 'u', 0x16D}, {0x307, 'c', 0x10B}, {0x307, 'e', 0x117},
    {0x307, 'g', 0x121}, {0x307, 'z', 0x17C}, {0x308, 'a', 0xE4},  {0x308, 'e', 0xEB},
    {0x308, 'i', 0xEF},  {0x308, 'o', 0xF6},  {0x308, 'u', 0xFC},  {0x308, 'y', 0xFF},
    {0x30A, 'a', 0xE5},  {0x30A, 'u', 0x16F}, {0x30B, 'o', 0x151}, {0x30B, 'u', 0x171},
    {0x30C, 'c', 0x10D}, {0x30C, 'd', 0x10F}, {0x30C, 'e', 0x11B}, {0x30C, 'n', 0x148},
    {0x30C, 'r', 0x159}, {0x30C, 's', 0x161}, {0x30C, 't', 0x165}, {0x30C, 'z', 0x17E},
    {0x327, 'c', 0xE7},  {0x327, 'g', 0x123}, {0x327, 'k', 0x137}, {0x327, 'l', 0x13C},
    {0x327, 'n', 0x146}, {0x327, 'r', 0x157}, {0x327, 's', 0x15F}, {0x327, 't', 0x163},
    {0x328, 'a', 0x105}, {0x328, 'e', 0x119}, {0x328, 'i', 0x12F}, {0x328, 'u', 0x173},
}};

constexpr std::array<std::array<Character, 2>, 13> kSpacing{{
    {0x300, 0x60},  {0x301, 0xB4},  {0x302, 0x5E},  {0x303, 0x7E},  {0x304, 0xAF},
    {0x306, 0x2D8}, {0x307, 0x2D9}, {0x308, 0xA8},  {0x30A, 0x2DA}, {0x30B, 0x2DD},
    {0x30C, 0x2C7}, {0x327, 0xB8},  {0x328, 0x2DB},
}};

bool IsScalar(Character c) { return c < 0xD800 || (c > 0xDFFF && c < 0x110000); }

}  // namespace

Character CapitalOf(Character c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xDF: return 0x1E9E;  // the capital sharp s
    case 0xFF: return 0x178;
    case 0x131: return 'I';
    case 0x17F: return 'S';
    case 0x3C2: return 0x3A3;  // final sigma
    case 0x3AC: return 0x386;
    case 0x3CC: return 0x38C;
    default: break;
  }
  // Latin Extended-A pairs its letters capital first, except in two runs.
  const bool oddSmall = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
  const bool evenSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((oddSmall && c % 2 == 1) || (evenSmall && c % 2 == 0)) return c - 1;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c >= 0x3CD && c <= 0x3CE) return c - 0x3F;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return 0;
}

Character SmallOf(Character c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && CapitalOf(c + 1) == c) return c + 1;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

bool IsWord(std::string_view word, bool small) {
  // Character by character, without a copy: the models' words pass here by
  // the million as they are read.
  if (word.empty()) return false;
  while (!word.empty()) {
    const auto lead = static_cast<unsigned char>(word[0]);
    if (lead < 0x80) {
      if (!((lead >= 'a' && lead <= 'z') || (!small && lead >= 'A' && lead <= 'Z'))) return false;
      word.remove_prefix(1);
      continue;
    }
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::optional<Character> c =
        length == 1 ? std::optional<Character>(lead) : OneCharacter(word.substr(0, length));
    if (!c || !IsWordLetter(*c) || (small && SmallOf(*c) != *c)) return false;
    word.remove_prefix(std::min(length, word.size()));
  }
  return true;
}

std::string SmallWord(std::string_view word) {
  if (std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string ascii(word);
    for (char& c : ascii) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return ascii;
  }
  std::string out;
  const std::optional<std::u32string> letters = Utf32(word);
  if (!letters) return std::string(word);
  for (const Character c : *letters) out += Utf8(SmallOf(c));
  return out;
}

Character Compose(Character accent, Character letter) {
  const bool capital = letter >= 'A' && letter <= 'Z';
  const Character small = capital ? letter + 32 : letter;
  for (const Composed& e : kComposed) {
    if (e.accent == accent && e.letter == small) return capital ? CapitalOf(e.result) : e.result;
  }
  return 0;
}

std::u32string SpacingForm(Character accent) {
  for (const auto& s : kSpacing) {
    if (s[0] == accent) return std::u32string(1, s[1]);
  }
  return std::u32string{0xA0, accent};
}

std::string Utf8(Character c) {
  std::string out;
  if (!IsScalar(c)) return out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::optional<Character> OneCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  Character c = 0;
  if (lead < 0x80) {
    length = 1, c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  static constexpr Character kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || !IsScalar(c)) return std::nullopt;
  return c;
}

std::optional<std::u32string> Utf32(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::optional<Character> c = OneCharacter(text.substr(0, length));
    if (!c) return std::nullopt;
    out += *c;
    text.remove_prefix(length);
  }
  return out;
}

std::string Printable(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, bytes.size());
    const std::optional<Character> c = OneCharacter(bytes.substr(0, length));
    if (c && *c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c < 0xA0)) {
      out += bytes.substr(0, length);
      bytes.remove_prefix(length);
      continue;
    }
    // A well-formed control character is escaped whole; a broken one byte by
    // byte, so the next may start a character again.
    if (!c) length = 1;
    for (std::size_t i = 0; i < length; ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
    bytes.remove_prefix(length);
  }
  return out;
}

std::size_t LastCharacterLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && n < 4) {
    ++n;
    if ((static_cast<unsigned char>(text[text.size() - n]) & 0xC0) != 0x80) break;
  }
  return n;
}

std::string CodePointName(Character c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace tavrel
