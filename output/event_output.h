// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters, marker keys and mouse actions as input records.
#pragma once

#include <cstdint>

#include "output/input_record.h"

namespace tavrel {

class CEventOutput {
 public:
  explicit CEventOutput(InputSink& sink) : m_sink(sink) {}

  // The key or keys for one character code, Shift around capitals. 0 sends
  // the no-character marker; codes from 128 are negative as signed chars.
  void SendCharacter(signed char code);
  // One character of any table: the built-in table's characters (and bytes
  // at 0x110000 and above, as the table gives 23 and 231) go out as
  // SendCharacter sends them, every other character as a Unicode record.
  void SendAnyCharacter(char32_t character);
  // Whether SendCharacter has a key for it: a-z, A-Z, 0-9, space, full stop,
  // backspace, tab and line feed.
  static bool HasKey(char32_t character);
  // Key down then key up, without Shift.
  void SendKeyStroke(std::uint16_t keyCode);
  void MoveMouse(std::int32_t dx, std::int32_t dy);
  void PressLeftButton();
  void ReleaseLeftButton();

  // The key code a character goes out as, and whether Shift frames it.
  static std::uint16_t KeyCodeFor(signed char code, bool& shift);

 private:
  InputSink& m_sink;
};

}  // namespace tavrel
