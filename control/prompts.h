// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal questions the controller asks. The window implements them with
// real dialogs whose nested loops keep the poller ticking, so joystick
// events arrive while a question is open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "recognition/letters.h"

namespace tavrel {

// A line of standard error as a box shows it: without "tavrel: ".
inline std::string ForBox(const std::string& line) {
  return line.rfind("tavrel: ", 0) == 0 ? line.substr(8) : line;
}
// The same as a sentence, from a capital.
inline std::string AsSentence(const std::string& line) {
  std::string text = ForBox(line);
  if (text.empty()) return text;
  // The first letter as a capital, in any language.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  const std::optional<Character> first = OneCharacter(std::string_view(text).substr(0, n));
  const std::string capital = first ? Utf8(CapitalOf(*first)) : std::string();
  if (first && CapitalOf(*first) != 0 && capital.size() == n) text.replace(0, n, capital);
  return text;
}

struct FileChoice {
  std::string initialName;  // "square.txt"
  std::string defaultExtension;  // ".txt"
  std::string filter;  // "Square Files (*.txt)|*.txt|"
};

class Prompts {
 public:
  enum class Answer { Yes, No, Cancel };
  virtual ~Prompts() = default;

  // A Yes/No/Cancel box with the information icon.
  virtual Answer AskYesNoCancel(const std::string& caption, const std::string& text) = 0;
  // False when the user cancels. Save asks before overwriting an existing
  // file and refuses a read-only one.
  virtual bool ChooseSaveFile(const FileChoice& choice, std::string& path) = 0;
  virtual bool ChooseOpenFile(const FileChoice& choice, std::string& path) = 0;
  // One message about something that failed, saying what and why.
  virtual void ShowError(const std::string& message) = 0;
};

}  // namespace tavrel
