// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <memory>
#include <optional>
#include <string>

#include "app/display.h"
#include "app/line_stream.h"
#include "app/ending_signals.h"
#include "app/process_stats.h"
#include "app/single_instance.h"
#include "app/session.h"
#include "app/window_run.h"
#include "ui/entry_app.h"
#include "ui/qt_messages.h"

namespace tavrel {
namespace {

// Ctrl+C, SIGTERM, a closed terminal and SIGQUIT close the window as Exit
// does, so that nothing is left half done: the handler only writes a byte,
// which the event loop reads.
int g_signalPipe[2] = {-1, -1};
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
}

class SignalsCloseWindow {
 public:
  SignalsCloseWindow() {
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [] {
      char buffer[16];
      while (read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
      }
      if (g_entryDlg) g_entryDlg->OnExit();
    });
    m_signals.emplace(OnSignal);
  }
  ~SignalsCloseWindow() {
    if (!m_notifier) return;
    m_signals.reset();
    m_notifier.reset();
    close(g_signalPipe[0]);
    close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
  }
  SignalsCloseWindow(const SignalsCloseWindow&) = delete;
  SignalsCloseWindow& operator=(const SignalsCloseWindow&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> m_notifier;
  std::optional<EndingSignals> m_signals;
};

}  // namespace

int RunWindow(const Options& o, int& argc, char** argv, std::ostream& out, std::ostream& err) {
  const std::int64_t startNs = MonotonicNs();
  // In a Wayland session the window goes to Xwayland: there the compositors
  // let it refuse the keyboard focus, which a Wayland window cannot. A
  // platform the user chose stands.
  const bool wayland = IsWaylandSession();
  if (wayland) setenv("QT_QPA_PLATFORM", "xcb", 0);
  std::string error;
  if (!DisplayReachable(error)) {
    if (wayland) error += " (in a Wayland session the window needs Xwayland)";
    err << "tavrel: " << error << "; run it with --headless to type without a window\n";
    return 1;
  }

  bool joystickFailed = false;
  bool reconnecting = false;  // a joystick with --reconnect; a trace has nothing to look for
  LineStream reports([&](const std::string& line) {
    joystickFailed = true;
    err << line << "\n" << std::flush;
    // The wait box says it, and goes when the joystick is back.
    if (reconnecting) return;
    // Out of the tick that failed; the box blocks nothing.
    const QString message = QString::fromStdString(ForBox(line));
    QTimer::singleShot(0, [message] {
      if (g_entryDlg) g_entryDlg->ShowDriverError(message);
    });
  });
  // Before the stick is opened: the first window has it.
  SingleInstance instance;
  if (!instance.Claim(err)) return 0;

  WindowRun run(o, out, err, startNs);
  if (!run.Open(reports)) return 1;
  run.SetNotice([](const std::string& line) {
    if (g_entryDlg) g_entryDlg->ShowDriverError(QString::fromStdString(AsSentence(line)));
  });

  QuietMissingRuntimeDirWarning();
  CEntryApp app(argc, argv);
  CEntryDlg::Parts parts;
  run.Fill(parts, joystickFailed);
  reconnecting = static_cast<bool>(parts.reopen);
  SignalsCloseWindow signalsClose;
  // A later start asks us to the front; the keyboard stays where it is.
  std::unique_ptr<QSocketNotifier> raiseRequests;
  if (instance.RequestFd() >= 0) {
    raiseRequests = std::make_unique<QSocketNotifier>(instance.RequestFd(), QSocketNotifier::Read);
    QObject::connect(raiseRequests.get(), &QSocketNotifier::activated, [&instance] {
      if (!instance.TakeRequest() || !g_entryDlg) return;
      if (g_entryDlg->isMinimized()) g_entryDlg->showNormal();
      RaiseWithoutFocus(g_entryDlg->winId());
    });
  }
  app.InitInstance(parts);
  run.Finish();
  return joystickFailed ? 1 : 0;
}

}  // namespace tavrel
