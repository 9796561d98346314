// A small Win32 application that holds the keyboard focus in an edit
// control and writes what it holds to a file after every change, so that a
// test can see what the keys typed into it.
//   receiver.exe OUTPUT_FILE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

HWND g_edit = nullptr;
const char* g_output = nullptr;

void Save() {
  const int length = GetWindowTextLengthA(g_edit);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(g_edit, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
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
      return DefWindowProcA(window, message, w, l);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  g_output = argv[1];
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = "TavrelReceiver";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&wc);
  HWND window = CreateWindowA("TavrelReceiver", "Receiver", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              100, 100, 400, 300, nullptr, nullptr, instance, nullptr);
  g_edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0,
                         400, 300, window, nullptr, instance, nullptr);
  SetForegroundWindow(window);
  SetFocus(g_edit);
  SetTimer(window, 1, 50, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
