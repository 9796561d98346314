// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small Win32 application that holds the keyboard focus in an edit
// control and writes what it holds to a file after every change, so that a
// test can see what the keys typed into it.
//   receiver.exe OUTPUT_FILE [--password]
// With --password the field hides what is typed, as a password field does.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

HWND g_edit = nullptr;
const char* g_output = nullptr;

// In UTF-8: a Unicode window, so that every character typed arrives as itself.
void Save() {
  const int length = GetWindowTextLengthW(g_edit);
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(g_edit, wide.data(), length + 1);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), bytes, nullptr, nullptr);
  // Written whole and renamed, so that the test never reads half a file.
  const std::string temp = std::string(g_output) + ".part";
  if (FILE* f = std::fopen(temp.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    MoveFileExA(temp.c_str(), g_output, MOVEFILE_REPLACE_EXISTING);
  }
}

bool g_ready = false;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(w) == EN_CHANGE && g_ready) Save();
      return 0;
    case WM_TIMER:
      // Ready (the file appears) only once the window is in front and the
      // edit control has the keyboard.
      if (!g_ready) {
        if (GetForegroundWindow() != window) SetForegroundWindow(window);
        if (GetFocus() != g_edit) SetFocus(g_edit);
        if (GetForegroundWindow() == window && GetFocus() == g_edit) {
          g_ready = true;
          KillTimer(window, 1);
          Save();
        }
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(g_edit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  g_output = argv[1];
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = L"TavrelReceiver";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&wc);
  HWND window = CreateWindowW(L"TavrelReceiver", L"Receiver", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              100, 100, 400, 300, nullptr, nullptr, instance, nullptr);
  const bool password = argc > 2 && std::string(argv[2]) == "--password";
  g_edit = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | (password ? ES_PASSWORD : ES_MULTILINE | ES_WANTRETURN),
                         0, 0, 400, 300, window, nullptr, instance, nullptr);
  SetForegroundWindow(window);
  SetFocus(g_edit);
  SetTimer(window, 1, 50, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
