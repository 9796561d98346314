// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/win32_prompts.h"

#include <commdlg.h>

#include <vector>

#include "win32/window_util.h"

namespace tavrel {

// Puts the program's questions to the user through message boxes and the common file dialogs, each
// of which blocks its caller until it is answered. Saving and opening share ChooseFile, which
// differs by flags and by the system call, and which uses this conversion for the filter list.
std::string Win32Prompts::Win32Filter(const std::string& filter) {
  std::string out = filter;
  for (char& c : out) {
    if (c == '|') c = '\0';
  }
  // "A|*.a|" already ends in a NUL here and gets one more; "A|*.a" gets two.
  if (out.empty() || out.back() != '\0') out.push_back('\0');
  out.push_back('\0');
  return out;
}

namespace {

// The system centres a message box over its owner; the question of Define
// Square goes beside it, so as not to hide the traced dots. The box is
// moved when it first activates, the one moment a thread hook sees it.
HWND g_besideOwner = nullptr;
HHOOK g_placeHook = nullptr;
LRESULT CALLBACK PlaceBox(int code, WPARAM w, LPARAM l) {
  if (code == HCBT_ACTIVATE && g_besideOwner) {
    const HWND box = reinterpret_cast<HWND>(w);
    RECT r;
    GetWindowRect(box, &r);
    const LONG width = r.right - r.left;
    const RECT placed = PlaceBesideOwner(g_besideOwner, width, r.bottom - r.top, width);
    SetWindowPos(box, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_besideOwner = nullptr;
  }
  return CallNextHookEx(g_placeHook, code, w, l);
}

}  // namespace

Prompts::Answer Win32Prompts::AskYesNoCancel(const std::string& caption, const std::string& text) {
  FocusKeeper keeper;
  g_besideOwner = m_owner;
  g_placeHook = SetWindowsHookExA(WH_CBT, PlaceBox, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxOf(m_owner, text, caption, MB_YESNOCANCEL | MB_ICONINFORMATION);
  if (g_placeHook) UnhookWindowsHookEx(g_placeHook);
  g_placeHook = nullptr;
  g_besideOwner = nullptr;
  switch (answer) {
    case IDYES:
      return Answer::Yes;
    case IDNO:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

bool Win32Prompts::ChooseFile(const FileChoice& choice, bool save, std::string& path) {
  FocusKeeper keeper;
  // The dialog takes the system code page: its paths are what the files are opened with.
  const std::string filter = Win32Filter(InCodePage(choice.filter));
  std::vector<char> name(32768, '\0');
  choice.initialName.copy(name.data(), name.size() - 1);
  std::string extension = choice.defaultExtension;
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = m_owner;
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (save) ofn.Flags |= OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN;
  else ofn.Flags |= OFN_FILEMUSTEXIST;
  if (!(save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn))) return false;
  path = name.data();
  return true;
}

bool Win32Prompts::ChooseSaveFile(const FileChoice& choice, std::string& path) {
  return ChooseFile(choice, true, path);
}

bool Win32Prompts::ChooseOpenFile(const FileChoice& choice, std::string& path) {
  return ChooseFile(choice, false, path);
}

void Win32Prompts::ShowError(const std::string& message) {
  FocusKeeper keeper;
  MessageBoxOf(m_owner, message, ProgramName(), MB_OK | MB_ICONWARNING);
}

}  // namespace tavrel
