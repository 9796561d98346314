// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/console_close.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace tavrel {
namespace {

// Keeps a closing console's handler thread waiting until the program has let go: the handler
// passes SIGTERM to the stop function, then waits on an event that the destructor sets.
std::atomic<void (*)(int)> g_stop{nullptr};
HANDLE g_done = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT) {
    return FALSE;  // Ctrl+C and Ctrl+Break come as signals
  }
  void (*stop)(int) = g_stop.load();
  if (!stop) return FALSE;
  stop(SIGTERM);
  // 4 s ends the wait before the system's own limit of 5 s.
  if (g_done) WaitForSingleObject(g_done, 4000);
  return TRUE;
}

}  // namespace

ConsoleClose::ConsoleClose(void (*stop)(int)) {
  g_done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  g_stop = stop;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

ConsoleClose::~ConsoleClose() {
  // Cleared first, so that a handler starting from here on returns at once.
  g_stop = nullptr;
  if (g_done) SetEvent(g_done);
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

}  // namespace tavrel
