// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/event_output.h"

#include "recognition/letters.h"

namespace tavrel {

std::uint16_t CEventOutput::KeyCodeFor(signed char code, bool& shift) {
  shift = false;
  if (code == 0) return vk::kNoCharacter;
  if (code == '.') return vk::kDecimal;
  if (code >= 'a' && code <= 'z') return static_cast<std::uint16_t>(code - 32);
  if (code >= 'A' && code <= 'Z') {
    shift = true;
    return static_cast<std::uint16_t>(code);
  }
  // The table's line feed: Return, so that a new line starts.
  if (code == '\n') return vk::kReturn;
  // Widened with its sign: 231 as a signed char goes out as 0xFFE7.
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(code));
}

void CEventOutput::SendCharacter(signed char code) {
  bool shift = false;
  const std::uint16_t key = KeyCodeFor(code, shift);
  if (shift) m_sink.Send(InputRecord::Key(vk::kShift, false));
  SendKeyStroke(key);
  if (shift) m_sink.Send(InputRecord::Key(vk::kShift, true));
}

bool CEventOutput::HasKey(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '.' || c == '\b' || c == '\t' || c == '\n';
}

void CEventOutput::SendAnyCharacter(char32_t c) {
  if (c >= kBareByte) {
    SendCharacter(static_cast<signed char>(static_cast<std::uint8_t>(c & 0xFF)));
  } else if (c == 0 || HasKey(c)) {
    SendCharacter(static_cast<signed char>(c));
  } else {
    m_sink.Send(InputRecord::Char(c, false));
    m_sink.Send(InputRecord::Char(c, true));
  }
}

void CEventOutput::SendKeyStroke(std::uint16_t keyCode) {
  m_sink.Send(InputRecord::Key(keyCode, false));
  m_sink.Send(InputRecord::Key(keyCode, true));
}

void CEventOutput::MoveMouse(std::int32_t dx, std::int32_t dy) {
  m_sink.Send(InputRecord::Mouse(MouseAction::Move, dx, dy));
}

void CEventOutput::PressLeftButton() { m_sink.Send(InputRecord::Mouse(MouseAction::LeftDown)); }

void CEventOutput::ReleaseLeftButton() { m_sink.Send(InputRecord::Mouse(MouseAction::LeftUp)); }

}  // namespace tavrel
