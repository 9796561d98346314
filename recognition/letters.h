// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters beyond the built-in bytes: what a stroke yields, capitals,
// accents waiting for their letter, and UTF-8. Platform-free on purpose: no
// locale decides what a capital is, so every platform types the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

// What a stroke yields: 0 for nothing, a Unicode scalar value, or a byte of
// the built-in table that types no character of its own (23 and 231), kept
// above the Unicode range so that 231 is never taken for U+00E7.
using Character = char32_t;
inline constexpr Character kBareByte = 0x110000;
constexpr Character BareByte(std::uint8_t value) { return kBareByte | value; }
constexpr bool IsBareByte(Character c) { return (c & ~Character{0xFF}) == kBareByte; }

// The built-in table's byte as a character: 23 and 231 stay bare bytes.
constexpr Character CharacterOfByte(std::uint8_t value) {
  return (value == 23 || value == 231) ? BareByte(value) : Character{value};
}

// The capital of a letter, or 0 for anything that has none (digits, marks,
// letters without a capital of their own).
Character CapitalOf(Character c);

// The small letter of a capital, or `c` itself for anything else. Only
// where both are as long in UTF-8, so that a word and its small form have
// the same length: the capital sharp s stays as it is.
Character SmallOf(Character c);
// A letter of the Latin script that words are made of: a to z, A to Z,
// and the accented and other Latin letters from U+00C0 to U+024F.
constexpr bool IsWordLetter(Character c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
// Whether `word` is one or more word letters in UTF-8, and with `small`,
// all of them small.
bool IsWord(std::string_view word, bool small = false);
// `word` with every letter small.
std::string SmallWord(std::string_view word);

// A combining mark (U+0300 to U+036F) in a table is an accent: it types
// nothing, and waits for the next character.
constexpr bool IsAccent(Character c) { return c >= 0x300 && c <= 0x36F; }
// The letter with the accent, or 0 when there is none as one character.
Character Compose(Character accent, Character letter);
// What an accent types on its own (after a space): the accent as a
// character of its own where there is one, else the mark after a no-break space.
std::u32string SpacingForm(Character accent);

// UTF-8 of one scalar value; nothing for a value that is none.
std::string Utf8(Character c);
// The one scalar value that `text` encodes, or nothing when it is not
// exactly one well-formed character.
std::optional<Character> OneCharacter(std::string_view text);
// Every scalar value of `text`; nothing when it is not well-formed UTF-8.
std::optional<std::u32string> Utf32(std::string_view text);
// The length of the last UTF-8 character of `text` (0 when empty).
std::size_t LastCharacterLength(std::string_view text);
// "U+00E9", as people who write tables and records read it.
std::string CodePointName(Character c);
// `bytes` as a message may show them: well-formed printable characters as
// they are, each byte of a control character or of what is not UTF-8 as
// \xNN, so that a NUL or a stray byte cannot garble a terminal.
std::string Printable(std::string_view bytes);

}  // namespace tavrel
