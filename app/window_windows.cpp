// Windows: the main window on Win32, typing through SendInput.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/line_stream.h"
#include "app/platform.h"
#include "app/process_stats.h"
#include "app/wiring.h"
#include "control/square_file.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/tick_stats.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/text/text_sink.h"
#include "win32/entry_app.h"

namespace tavrel {
namespace {

// Ctrl+C and the console's close close the window as Exit does; the
// handler runs on a thread of its own, so it only posts.
std::atomic<HWND> g_closeTarget{nullptr};
BOOL WINAPI OnConsoleEvent(DWORD) {
  const HWND target = g_closeTarget.load();
  if (!target) return FALSE;
  PostMessageA(target, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

int RunWindow(const Options& o, int&, char**, std::ostream& out, std::ostream& err) {
  const std::int64_t startNs = MonotonicNs();
  SteadyClock clock;
  bool joystickFailed = false;
  LineStream reports([&](const std::string& line) {
    joystickFailed = true;
    err << line << "\n" << std::flush;
    std::string message = line;
    if (message.rfind("tavrel: ", 0) == 0) message.erase(0, 8);
    if (g_entryDlg) g_entryDlg->ShowDriverError(message);
  });
  Source source;
  if (!OpenSource(o, clock, reports, err, source)) return 1;
  std::string error;
  if (!o.squarePath.empty()) {
    // A bad square file stops the start, as without a window.
    SquareFileValues unused;
    if (!LoadSquareFile(o.squarePath, unused, error)) {
      err << "tavrel: " << error << "\n";
      return 1;
    }
  }
  std::uint32_t origin = clock.TickCount();
  Sink sink;
  if (!OpenSink(o, out, [&clock, &origin] { return clock.TickCount() - origin; }, sink, error)) {
    err << "tavrel: " << error << "\n";
    return 1;
  }
  if (sink.text) sink.text->EchoTo(&out);
  // Practice takes the keys there while it is open.
  KeyRouter router(*sink.sink);
  CEventOutput events(router);

  CEntryApp app;
  CEntryDlg::Parts parts;
  parts.driver = source.driver.get();
  parts.clock = &clock;
  parts.output = &events;
  parts.mouseMode = o.mouseMode;
  parts.dwellMs = o.dwellMs;
  parts.squarePath = o.squarePath;
  parts.router = &router;
  parts.practice.savePath = o.practicePath;
  if (o.phraseSeedGiven) parts.practice.seed = o.phraseSeed;
  parts.practiceAtStart = !o.practicePath.empty();
  parts.beforeStart = [&] {
    origin = clock.TickCount();
    if (source.replay) source.replay->SetOrigin(origin);
    if (g_entryDlg) g_closeTarget = g_entryDlg->Window();
  };
  TickStats ticks;
  if (o.stats) {
    parts.stats = &ticks;
    parts.onFirstPaint = [&err, startNs] {
      const std::int64_t now = MonotonicNs();
      char line[128];
      std::snprintf(line, sizeof line,
                    "tavrel: stats: first frame painted %.1f ms after start (monotonic %.3f ms)\n",
                    static_cast<double>(now - startNs) / 1e6, static_cast<double>(now) / 1e6);
      err << line << std::flush;
    };
  }
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  // Started from the desktop, the system made a console just for us: it
  // would only stand empty beside the window. From a command prompt the
  // console is the user's, and stays.
  DWORD processes[2];
  if (GetConsoleWindow() && GetConsoleProcessList(processes, 2) == 1) FreeConsole();
  app.InitInstance(parts);
  g_closeTarget = nullptr;
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  if (o.stats) err << StatsReport(ticks, startNs) << "\n";
  if (sink.text) out << "\n" << std::flush;
  return joystickFailed ? 1 : 0;
}

}  // namespace tavrel
