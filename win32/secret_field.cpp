// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/secret_field.h"

#include <windows.h>

namespace tavrel {

bool KeysGoWhereNothingIsLearned() {
  const HWND foreground = GetForegroundWindow();
  if (!foreground) return false;
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(foreground, &process);
  if (process == GetCurrentProcessId()) return true;
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) return false;
  // An edit control that shows a mask character instead of what is typed.
  char name[16] = {};
  GetClassNameA(info.hwndFocus, name, sizeof name);
  return lstrcmpiA(name, "Edit") == 0 && (GetWindowLongA(info.hwndFocus, GWL_STYLE) & ES_PASSWORD);
}

}  // namespace tavrel
