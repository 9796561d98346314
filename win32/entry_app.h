// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object of the Windows program: start-up, the keyboard
// accelerators, then the main window's modal run. When the window ends,
// the program ends.
#pragma once

#include <windows.h>

#include "win32/entry_dlg.h"

namespace tavrel {

class CEntryApp {
 public:
  // Loads accelerator table 134 and puts the message filter on this
  // thread's dialog and menu loops.
  CEntryApp();
  ~CEntryApp();
  CEntryApp(const CEntryApp&) = delete;
  CEntryApp& operator=(const CEntryApp&) = delete;

  // Runs the main window on `parts` until it ends. Always false: the
  // application has no loop of its own after it.
  bool InitInstance(const CEntryDlg::Parts& parts);

  // Every message of the thread's dialog and menu loops comes here first:
  // a key of table 134 is carried out as a command of
  // m_acceleratorWindow, and goes no further.
  bool ProcessMessageFilter(int code, MSG* msg);

  HWND m_acceleratorWindow = nullptr;  // set by the main window
  HACCEL m_accelerators = nullptr;

 private:
  static LRESULT CALLBACK FilterHook(int code, WPARAM w, LPARAM l);
  HHOOK m_hook = nullptr;
};

extern CEntryApp* g_entryApp;

}  // namespace tavrel
