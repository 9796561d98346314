// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes of the Windows program: the wait box, Choose Number, About,
// and a driver's message that blocks nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace tavrel {

// "Please wait...": up while the poller settles. It has no close button,
// Enter and Esc do nothing, and it never takes the keyboard. It deletes
// itself when its window is destroyed, whoever destroys it.
class CWaitDlg {
 public:
  // Creates the box, hidden, owned by `parent`; nullptr if it cannot be.
  static CWaitDlg* Create(HWND parent);
  // Sets the text when given, and shows the box.
  void Show(HWND parent, const char* text);
  HWND Window() const { return m_hWnd; }

 private:
  CWaitDlg() = default;
  ~CWaitDlg() = default;
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l);
  void FitText();
  HWND m_hWnd = nullptr;
  LONG m_textHeight = 0;  // the template's, for two lines
};

// "Choose Number": a custom dwell time from 1 to 2000. OK checks the text
// and keeps the box open, saying what is wrong, until it passes; Cancel,
// Esc and the close button change nothing.
class CNumDlg {
 public:
  explicit CNumDlg(HWND parent) : m_parent(parent) {}
  // Runs the box; IDOK or IDCANCEL.
  INT_PTR DoModal();
  // Set by the caller before the box opens; read after it ends with IDOK.
  std::uint32_t m_number = 0;

 private:
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l);
  void OnInitDialog(HWND window);
  // The checks of OK; true when the box may end.
  bool OnOK(HWND window);
  HWND m_parent;
};

// The About box, over its owner, until it is closed.
void RunAboutBox(HWND owner);

// A message that blocks nothing and never takes the keyboard; it goes
// when the user presses its OK or its owner goes.
HWND ShowNotice(HWND owner, const std::string& text);

}  // namespace tavrel
