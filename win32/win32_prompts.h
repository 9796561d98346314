// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller's questions as the system's own boxes and file dialogs,
// owned by the main window. Their nested loops keep the poller ticking.
#pragma once

#include <windows.h>

#include "control/prompts.h"

namespace tavrel {

class Win32Prompts : public Prompts {
 public:
  void SetOwner(HWND owner) { m_owner = owner; }

  Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
  // Asks before replacing a file and refuses a read-only one, in the dialog.
  bool ChooseSaveFile(const FileChoice& choice, std::string& path) override;
  bool ChooseOpenFile(const FileChoice& choice, std::string& path) override;
  void ShowError(const std::string& message) override;

  // "Name (*.txt)|*.txt|" as the file dialogs' list of pairs ending in two
  // NULs.
  static std::string Win32Filter(const std::string& filter);

 private:
  bool ChooseFile(const FileChoice& choice, bool save, std::string& path);
  HWND m_owner = nullptr;
};

}  // namespace tavrel
