// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/completion.h"

#include <algorithm>
#include <string_view>

namespace tavrel {

std::string Completion::Prefix() const {
  const std::size_t end = m_recent.find_last_of(' ');
  return m_recent.substr(end == std::string::npos ? 0 : end + 1);
}

void Completion::Offer() {
  m_shown = {};
  const std::string prefix = Prefix();
  if (prefix.empty()) return;
  const std::vector<std::string> words = m_completer.Candidates(prefix);
  std::copy(words.begin(), words.end(), m_shown.begin());
}

std::optional<std::string> Completion::Pick(std::int32_t corner) {
  const auto at = std::find(kPickCorners.begin(), kPickCorners.end(), corner);
  if (at == kPickCorners.end()) return std::nullopt;
  const std::string& word = m_shown[static_cast<std::size_t>(at - kPickCorners.begin())];
  if (word.empty()) return std::nullopt;
  std::string typed = word.substr(Prefix().size()) + ' ';
  Remember(typed);
  m_pickedWord = word;
  m_pickedLength = typed.size();
  ++m_picks;
  m_completer.Written(word);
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
  const std::size_t end = m_recent.rfind(' ', m_recent.size() - kKept);
  m_recent.erase(0, end == std::string::npos ? m_recent.size() - kKept : end + 1);
}

void Completion::Typed(char32_t code) {
  const std::size_t picked = m_pickedLength;
  m_pickedLength = 0;
  if (code == '\b' && picked > 0) {
    // Back to the word as it was begun, with its candidates.
    m_completer.Unwritten(m_pickedWord);
    m_recent.erase(m_recent.size() - std::min(picked, m_recent.size()));
  } else if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
    Remember(std::string(1, static_cast<char>(code | 0x20)));
  } else if (code == '\b') {
    if (!m_recent.empty() && m_recent.back() == ' ') {
      // Back over a word's end into the word: it is begun again, not written.
      m_recent.pop_back();
      m_completer.Unwritten(Prefix());
    } else if (!m_recent.empty()) {
      m_recent.pop_back();
    }
  } else if (code != 0) {
    // Any other character ends the word: it was written. One that takes
    // the place of a pick's space is that space, as far as words go.
    m_completer.Written(Prefix());
    if (picked == 0 || !FollowsWord(code)) Remember(" ");
  }
  Offer();
}

}  // namespace tavrel
