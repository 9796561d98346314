// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in a window of its own beside the square: one phrase of the
// standard set at a time, and what the user writes goes into this window's
// field instead of the focused application while it is open. Like the main
// window it never takes the keyboard, and its buttons do not either. It
// deletes itself when its window is destroyed.
#pragma once

#include <windows.h>

#include <memory>

#include "learning/practice_panel.h"
#include "win32/win32_prompts.h"

namespace tavrel {

class Clock;
class KeyRouter;

class CPracticeWindow {
 public:
  // Makes the window beside `owner` and shows it; it takes the keys.
  static CPracticeWindow* Open(HWND owner, KeyRouter& router, Clock& clock,
                               const PracticeSetup& setup);
  // Shows it again and takes the keys.
  void ShowAgain();

  HWND Window() const { return m_hWnd; }
  PracticePanel& Panel() { return *m_panel; }

 private:
  CPracticeWindow() = default;
  ~CPracticeWindow();
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l);
  void Show();

  HWND m_hWnd = nullptr;
  Win32Prompts m_prompts;
  std::unique_ptr<PracticePanel> m_panel;
  HFONT m_big = nullptr;
  HFONT m_bold = nullptr;
};

}  // namespace tavrel
