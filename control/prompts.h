// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal questions the controller asks. The window implements them with
// real dialogs whose nested loops keep the poller ticking, so joystick
// events arrive while a question is open.
#pragma once

#include <string>

namespace tavrel {

// A line of standard error as a box shows it: without "tavrel: ".
inline std::string ForBox(const std::string& line) {
  return line.rfind("tavrel: ", 0) == 0 ? line.substr(8) : line;
}
// The same as a sentence, from a capital.
inline std::string AsSentence(const std::string& line) {
  std::string text = ForBox(line);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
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
