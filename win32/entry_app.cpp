// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/entry_app.h"

#include <commctrl.h>

#include "win32/resource.h"
#include "win32/window_util.h"

namespace tavrel {

// Lets shortcut keys reach the main window although the dialog manager, not this program, runs the
// message loop. The constructor loads the accelerators and hooks the thread; FilterHook, a plain
// callback, finds the object through g_entryApp and passes it the message. The destructor removes
// the hook before the table it uses.
CEntryApp* g_entryApp = nullptr;

CEntryApp::CEntryApp() {
  // The Choose Number box needs the up-down control.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  m_accelerators = LoadAcceleratorsA(Instance(), MAKEINTRESOURCEA(IDR_ACCELERATORS));
  m_hook = SetWindowsHookExA(WH_MSGFILTER, FilterHook, nullptr, GetCurrentThreadId());
  g_entryApp = this;
}

CEntryApp::~CEntryApp() {
  if (m_hook) UnhookWindowsHookEx(m_hook);
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
  if (g_entryApp == this) g_entryApp = nullptr;
}

bool CEntryApp::InitInstance(const CEntryDlg::Parts& parts) {
  CEntryDlg dlg(parts);
  dlg.DoModal();
  return false;
}

bool CEntryApp::ProcessMessageFilter(int, MSG* msg) {
  return m_acceleratorWindow && m_accelerators && msg &&
         TranslateAcceleratorA(m_acceleratorWindow, m_accelerators, msg) != 0;
}

LRESULT CALLBACK CEntryApp::FilterHook(int code, WPARAM w, LPARAM l) {
  // A negative code has to go straight to the next hook. Returning 1 tells the loop that the
  // message is dealt with.
  if (code >= 0 && g_entryApp && g_entryApp->ProcessMessageFilter(code, reinterpret_cast<MSG*>(l))) {
    return 1;
  }
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace tavrel
