// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: a named mutex in the session's own namespace, which the system
// lets go of when the process ends, however it ends.
#include "app/single_instance.h"

#include <windows.h>

#include "win32/entry_dlg.h"

namespace tavrel {

SingleInstance::SingleInstance() {}

SingleInstance::~SingleInstance() {
  if (m_mutex) CloseHandle(m_mutex);
}

bool SingleInstance::First(std::string& note) {
  m_mutex = CreateMutexA(nullptr, FALSE, "Local\\RondelTavrelWindow");
  if (!m_mutex) {
    note = "cannot make the session's mutex (error " + std::to_string(GetLastError()) +
           "), so a second window is not kept from starting";
    return true;
  }
  if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
  CloseHandle(m_mutex);
  m_mutex = nullptr;
  PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(CEntryDlg::kRaiseMessageName), 0, 0);
  return false;
}

bool SingleInstance::TakeRequest() { return false; }

}  // namespace tavrel
