// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/completion.h"

#include <algorithm>
#include <string_view>

namespace tavrel {

void Completion::Offer() {
  m_shown = {};
  if (m_prefix.empty()) return;
  const std::vector<std::string> words = m_completer.Candidates(m_prefix);
  std::copy(words.begin(), words.end(), m_shown.begin());
}

std::optional<std::string> Completion::Pick(std::int32_t corner) {
  const auto at = std::find(kPickCorners.begin(), kPickCorners.end(), corner);
  if (at == kPickCorners.end()) return std::nullopt;
  const std::string& word = m_shown[static_cast<std::size_t>(at - kPickCorners.begin())];
  if (word.empty()) return std::nullopt;
  std::string typed = word.substr(m_prefix.size()) + ' ';
  m_pickedWord = word;
  m_pickedFrom = m_prefix;
  m_pickedLength = typed.size();
  ++m_picks;
  m_completer.Written(word);
  m_prefix.clear();
  Offer();
  return typed;
}

std::size_t Completion::BackspacesBefore(char32_t code) const {
  if (m_pickedLength == 0) return 0;
  if (code == '\b') return m_pickedLength - 1;
  return FollowsWord(code) ? 1 : 0;
}

bool Completion::FollowsWord(char32_t code) {
  return std::u32string_view(U".\n,;:?!')").find(code) != std::u32string_view::npos;
}

void Completion::Typed(char32_t code) {
  const std::size_t picked = m_pickedLength;
  m_pickedLength = 0;
  if (code == '\b' && picked > 0) {
    // Back to the word as it was begun, with its candidates.
    m_completer.Unwritten(m_pickedWord);
    m_prefix = m_pickedFrom;
    Offer();
    return;
  }
  if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
    m_prefix += static_cast<char>(code | 0x20);
  } else if (code == '\b') {
    if (!m_prefix.empty()) m_prefix.pop_back();
  } else if (code != 0) {
    // Any other character ends the word: it was written.
    m_completer.Written(m_prefix);
    m_prefix.clear();
  }
  Offer();
}

}  // namespace tavrel
