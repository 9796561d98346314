// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>

#include "output/input_record.h"

namespace tavrel {

// The text that the records would leave in an empty plain-text field:
// letters with Shift as capitals, digits, space, full stop, tab, Return as
// a line feed, Backspace taking the last character away, and any other
// character (a Unicode record) as itself, in UTF-8.
class TextSink : public InputSink {
 public:
  void Send(const InputRecord& record) override;
  const std::string& Text() const { return m_text; }
  // Forgets all but the last `characters` characters.
  void KeepLast(std::size_t characters);
  // Also writes every change to `echo` as it happens, a backspace as
  // "\b \b", so a terminal shows the text as it grows.
  void EchoTo(std::ostream* echo) { m_echo = echo; }

 private:
  void Echo(const char* s);
  std::string m_text;
  std::ostream* m_echo = nullptr;
  bool m_shift = false;
};

}  // namespace tavrel
