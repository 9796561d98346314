// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word completion as the user writes: which words are offered at the three
// pick corners after each letter, what a pick types, and how a backspace
// right after a pick takes it back. Platform-free; the controller tells it
// what was typed and asks it what a one-corner stroke picks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recognition/corner.h"
#include "words/word_list.h"

namespace tavrel {

class Completion {
 public:
  // The corners whose one-corner strokes type nothing otherwise, in the
  // order of the candidates: the most likely at the top left.
  static constexpr std::array<std::int32_t, Completer::kCandidates> kPickCorners{TL, TR, BL};

  explicit Completion(const WordList& list) : m_completer(list) {}

  // The word offered at each pick corner; empty where none is.
  const std::array<std::string, Completer::kCandidates>& Candidates() const { return m_shown; }
  // The letters written of the word begun (lower case).
  std::string Prefix() const;

  // What a one-corner stroke to `corner` types: the rest of the word offered
  // there and a space; nothing when no word is offered there.
  std::optional<std::string> Pick(std::int32_t corner);
  // How many backspaces go out before the character `code` that the table
  // typed: right after a pick, a backspace takes the whole pick back (it
  // removes one character itself), and a full stop, a line feed or a mark
  // that follows a word (, ; : ? ! ' and a closing parenthesis) takes the
  // place of the pick's space.
  std::size_t BackspacesBefore(char32_t code) const;
  // Whether `code` takes the place of a pick's space.
  static bool FollowsWord(char32_t code);
  // The character `code` the table typed (0 for none) has gone out.
  void Typed(char32_t code);
  // Picks and typed characters, for keystrokes per character.
  std::uint64_t Picks() const { return m_picks; }

 private:
  void Offer();
  void Remember(std::string_view text);

  Completer m_completer;
  std::array<std::string, Completer::kCandidates> m_shown;
  // The text written lately, letters in lower case and anything else as a
  // space: the word begun is the letters at its end, and a backspace over a
  // word's end takes the word up again.
  std::string m_recent;
  // The last pick, while it can still be taken back.
  std::string m_pickedWord;
  std::size_t m_pickedLength = 0;
  std::uint64_t m_picks = 0;
};

}  // namespace tavrel
