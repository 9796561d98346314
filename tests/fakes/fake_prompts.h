// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control/prompts.h"

namespace tavrel::testing {

// Answers from a script. While a question "box" is open it runs `whileOpen`
// (with the number of the question, from 0), as the real nested loop lets
// joystick events in.
class FakePrompts : public Prompts {
 public:
  Answer AskYesNoCancel(const std::string& caption, const std::string& text) override {
    const int n = static_cast<int>(asked.size());
    asked.push_back(caption + "|" + text);
    if (whileOpen) whileOpen(n);
    return static_cast<std::size_t>(n) < answers.size() ? answers[static_cast<std::size_t>(n)]
                                                        : Answer::Cancel;
  }
  bool ChooseSaveFile(const FileChoice& c, std::string& path) override {
    choices.push_back("save " + c.initialName + " " + c.defaultExtension + " " + c.filter);
    path = savePath;
    return !savePath.empty();
  }
  bool ChooseOpenFile(const FileChoice& c, std::string& path) override {
    choices.push_back("open " + c.initialName + " " + c.defaultExtension + " " + c.filter);
    path = openPath;
    return !openPath.empty();
  }
  void ShowError(const std::string& message) override { errors.push_back(message); }

  std::vector<Answer> answers;
  std::function<void(int)> whileOpen;
  std::string savePath, openPath;  // empty: the user cancels
  std::vector<std::string> asked, choices, errors;
};

}  // namespace tavrel::testing
