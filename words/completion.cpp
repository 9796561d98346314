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
  Remember(typed);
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

void Completion::Remember(std::string_view text) {
  constexpr std::size_t kKept = 64;
  m_recent += text;
  if (m_recent.size() <= 2 * kKept) return;
  // Cut at a word's end, so that no word is taken up in part.
  const std::size_t end = m_recent.find(' ', m_recent.size() - kKept);
  m_recent.erase(0, end == std::string::npos ? m_recent.size() : end + 1);
}

void Completion::Typed(char32_t code) {
  const std::size_t picked = m_pickedLength;
  m_pickedLength = 0;
  if (code == '\b' && picked > 0) {
    // Back to the word as it was begun, with its candidates.
    m_completer.Unwritten(m_pickedWord);
    m_recent.erase(m_recent.size() - std::min(picked, m_recent.size()));
    m_prefix = m_pickedFrom;
    Offer();
    return;
  }
  if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
    m_prefix += static_cast<char>(code | 0x20);
    Remember(std::string(1, static_cast<char>(code | 0x20)));
  } else if (code == '\b') {
    const bool wordEnd = !m_recent.empty() && m_recent.back() == ' ';
    if (!m_recent.empty()) m_recent.pop_back();
    if (!m_prefix.empty()) {
      m_prefix.pop_back();
    } else if (wordEnd) {
      // Back over a word's end into the word: it is begun again, not written.
      const std::size_t start = m_recent.find_last_of(' ');
      m_prefix = m_recent.substr(start == std::string::npos ? 0 : start + 1);
      m_completer.Unwritten(m_prefix);
    }
  } else if (code != 0) {
    // Any other character ends the word: it was written. One that takes
    // the place of a pick's space is that space, as far as words go.
    m_completer.Written(m_prefix);
    m_prefix.clear();
    if (picked == 0 || !FollowsWord(code)) Remember(" ");
  }
  Offer();
}

}  // namespace tavrel
