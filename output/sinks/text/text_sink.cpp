// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/text/text_sink.h"

#include <ostream>

#include "output/key_meaning.h"
#include "recognition/letters.h"

namespace tavrel {

void TextSink::Send(const InputRecord& r) {
  if (r.type != InputRecord::Type::Keyboard) return;
  if (r.character != 0) {
    if (r.keyUp) return;
    const std::string added = Utf8(r.character);
    m_text += added;
    Echo(added.c_str());
    return;
  }
  const KeyMeaning m = MeaningOf(r.keyCode);
  if (m.kind == KeyMeaning::Kind::Shift) {
    m_shift = !r.keyUp;
    return;
  }
  if (m.kind != KeyMeaning::Kind::Char || r.keyUp) return;
  switch (m.ch) {
    case '\b':
      if (m_text.empty()) return;
      m_text.resize(m_text.size() - LastCharacterLength(m_text));
      Echo("\b \b");
      return;
    case '\r':
      m_text += '\n';
      break;
    default:
      m_text += (m_shift && m.ch >= 'a' && m.ch <= 'z') ? static_cast<char>(m.ch - 32) : m.ch;
      break;
  }
  const char added[] = {m_text.back(), '\0'};
  Echo(added);
}

void TextSink::KeepLast(std::size_t characters) {
  std::size_t kept = 0, at = m_text.size();
  while (at > 0 && kept < characters) {
    at -= LastCharacterLength(std::string_view(m_text).substr(0, at));
    ++kept;
  }
  m_text.erase(0, at);
}

void TextSink::Echo(const char* s) {
  if (m_echo) *m_echo << s << std::flush;
}

}  // namespace tavrel
