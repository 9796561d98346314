// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the main window on Win32, typing through SendInput.
#include <windows.h>

#include <atomic>
#include <ostream>
#include <string>

#include "app/line_stream.h"
#include "app/platform.h"
#include "app/process_stats.h"
#include "app/single_instance.h"
#include "app/window_run.h"
#include "win32/entry_app.h"

namespace tavrel {
namespace {

// Ctrl+C and the console's close close the window as Exit does; the
// handler runs on a thread of its own, so it only posts. The system ends
// the process as soon as the handler of a closed console or an ending
// session returns: that one waits until the window is gone, and with it
// the button our switch held (the system gives it 5 s).
std::atomic<HWND> g_closeTarget{nullptr};
HANDLE g_windowGone = nullptr;
BOOL WINAPI OnConsoleEvent(DWORD event) {
  const HWND target = g_closeTarget.load();
  if (!target) return FALSE;
  PostMessageA(target, WM_CLOSE, 0, 0);
  if (g_windowGone &&
      (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)) {
    WaitForSingleObject(g_windowGone, 4000);
  }
  return TRUE;
}

}  // namespace

int RunWindow(const Options& o, int&, char**, std::ostream& out, std::ostream& err) {
  const std::int64_t startNs = MonotonicNs();
  bool joystickFailed = false;
  bool reconnecting = false;  // a joystick with --reconnect; the wait box says it
  LineStream reports([&](const std::string& line) {
    joystickFailed = true;
    err << line << "\n" << std::flush;
    if (reconnecting) return;
    if (g_entryDlg) g_entryDlg->ShowDriverError(ForBox(line));
  });
  // Before the stick is opened: the first window has it.
  SingleInstance instance;
  if (!instance.Claim(err)) return 0;

  WindowRun run(o, out, err, startNs);
  if (!run.Open(reports)) return 1;
  run.SetNotice([](const std::string& line) {
    if (g_entryDlg) g_entryDlg->ShowDriverError(AsSentence(line));
  });

  CEntryApp app;
  CEntryDlg::Parts parts;
  run.Fill(parts, joystickFailed);
  reconnecting = static_cast<bool>(parts.reopen);
  // Ctrl+C closes the window once it is there.
  parts.beforeStart = [&, startPoller = parts.beforeStart] {
    startPoller();
    if (g_entryDlg) g_closeTarget = g_entryDlg->Window();
  };
  g_windowGone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  // Started from the desktop, the system made a console just for us: it
  // would only stand empty beside the window. From a command prompt the
  // console is the user's, and stays.
  DWORD processes[2];
  if (GetConsoleWindow() && GetConsoleProcessList(processes, 2) == 1) FreeConsole();
  app.InitInstance(parts);
  g_closeTarget = nullptr;
  if (g_windowGone) SetEvent(g_windowGone);
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  run.Finish();
  return joystickFailed ? 1 : 0;
}

}  // namespace tavrel
