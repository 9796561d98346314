// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/headless.h"

#include "app/platform.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "app/ending_signals.h"
#include "app/console_close.h"
#include "app/output_watch.h"
#include "app/process_stats.h"
#include "app/wiring.h"

#include "control/atomic_file.h"
#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "joystick/tick_stats.h"
#include "learning/practice.h"
#include "output/event_output.h"
#include "output/guarded_sink.h"
#include "output/key_router.h"
#include "output/sinks/text/text_sink.h"
#include "recognition/view.h"

namespace tavrel {
namespace {

// Runs text entry from a joystick or a recorded trace with no window. A poller on a timer host
// reads the source and drives the controller, whose keys and mouse actions pass through the router
// to the sink; with practice on, the keys go to the practice session instead. A signal or a
// closing console only sets this flag, which the real-time loops of RunHeadless read. A replay
// takes the same path on simulated time and ends after the trace. Several objects must outlive
// others, so the order of declaration in RunHeadless matters.
volatile std::sig_atomic_t g_stopRequested = 0;
// May run inside a signal handler or, on Windows, on a thread of the system's, so it does no more
// than set the flag.
void RequestStop(int) { g_stopRequested = 1; }

class NoView : public View {
 public:
  void DrawDot(Point, Rgb) override {}
  void Invalidate() override {}
};

// Without a window there is no one to ask: Define Square never runs, and
// messages go to standard error.
class ConsolePrompts : public Prompts {
 public:
  explicit ConsolePrompts(std::ostream& err) : m_err(err) {}
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  bool ChooseSaveFile(const FileChoice&, std::string&) override { return false; }
  bool ChooseOpenFile(const FileChoice&, std::string&) override { return false; }
  void ShowError(const std::string& message) override { m_err << "tavrel: " << message << "\n"; }

 private:
  std::ostream& m_err;
};

// Practice on standard error: the phrase to write, and each phrase's
// result; the session is saved after every phrase and at the end.
class HeadlessPractice {
 public:
  // The start time is taken once and goes into every save, so the file keeps the same one however
  // often it is rewritten. 0 is a seed that can be asked for, so the option's presence is tested,
  // not its value.
  HeadlessPractice(const Options& o, Clock& clock, std::ostream& err)
      : session(ShuffledPhrases(StandardPhrases(),
                                o.Given("--phrase-seed") ? o.phraseSeed : NewPhraseSeed()),
                clock),
        m_path(o.practicePath),
        m_start(LocalTimeNow()),
        m_err(err) {
    // The callback holds `this`, so the object must stay where it was made; RunHeadless keeps it
    // behind a unique_ptr. Saving comes before the next prompt, so a run cut off during a phrase
    // still has the finished ones on disk if the save worked.
    session.onPhraseDone = [this](const PhraseResult& r) {
      m_err << "tavrel: practice: phrase " << session.Results().size() << ": "
            << DescribeResult(r) << ": \"" << r.transcribed << "\"\n";
      Save();
      Prompt();
    };
  }
  // Writes the empty session, so that a file that cannot be written is
  // found before the user writes anything; false then.
  bool Start() {
    if (!Save()) return false;
    Prompt();
    return true;
  }
  // False when the session could not be saved.
  bool Finish() {
    m_err << "tavrel: practice: " << DescribeSummary(Summarise(session.Results())) << "\n";
    return Save();
  }

  PracticeSession session;

 private:
  // Local time without its offset from UTC. When the conversion fails, `text` is still empty and
  // is returned so. The two platforms take the arguments in opposite order and report success
  // differently: 0 on Windows, a non-null pointer elsewhere.
  static std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
#ifdef _WIN32
    const bool known = localtime_s(&local, &now) == 0;
#else
    const bool known = localtime_r(&now, &local) != nullptr;
#endif
    if (known) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
  }
  void Prompt() {
    m_err << "tavrel: practice: phrase " << session.PhraseNumber() << ": write \""
          << session.Phrase() << "\", then a line feed\n" << std::flush;
  }
  // Writes the whole session again each time, not just the new phrase. A failure after a phrase is
  // only reported and practice goes on; the save in Finish tries again, and that result counts for
  // the exit status.
  bool Save() {
    std::string reason;
    if (WriteFileAtomically(m_path, SessionCsv(session.Results(), m_start), reason)) return true;
    m_err << "tavrel: cannot save the practice session to " << m_path << ": " << reason << "\n";
    return false;
  }

  std::string m_path;
  std::string m_start;
  std::ostream& m_err;
};

}  // namespace

int RunHeadless(const Options& o, std::ostream& out, std::ostream& err) {
  const std::int64_t startNs = MonotonicNs();
  const bool simulated = o.source == Options::Source::Replay;
  ManualClock simulatedClock(0);
  SteadyClock steadyClock;
  Clock& clock = simulated ? static_cast<Clock&>(simulatedClock) : steadyClock;
  std::uint32_t origin = clock.TickCount();

  Source source;
  if (!OpenSource(o, clock, err, err, source)) return 1;
  std::uint32_t lastTraceMs = 0;
  if (source.replay) lastTraceMs = source.replay->LastTimeMs();
  if (!source.joystickName.empty()) {
    err << "tavrel: acquiring the joystick '" << source.joystickName
        << "'; leave it at rest for 2.5 seconds...\n";
  }

  Sink sink;
  std::string error;
  if (!OpenSink(o, out, [&clock, &origin] { return clock.TickCount() - origin; }, sink, error)) {
    err << "tavrel: " << error << "\n";
    return 1;
  }

  // Practice takes the keys; mouse actions still go to the sink.
  KeyRouter router(*sink.sink);
  // Declared before the controller and so destroyed after it: the router keeps a pointer to the
  // session, and the controller can still send keys while it goes.
  std::unique_ptr<HeadlessPractice> practice;
  if (!o.practicePath.empty()) {
    practice = std::make_unique<HeadlessPractice>(o, clock, err);
    if (!practice->Start()) return 1;
    router.TakeKeys(&practice->session);
  }

  NoView view;
  ConsolePrompts prompts(err);
  CEventOutput events(router);
  // Gone after the controller, which lets go of the button it holds.
  ConsoleClose consoleClose(RequestStop);
  CEntryController controller(view, clock, events, prompts);
  if (!simulated) {
    controller.SetAcquiredHandler(
        [](void* stream) {
          *static_cast<std::ostream*>(stream) << "tavrel: ready (Ctrl+C ends)\n" << std::flush;
        },
        &err);
  }
  controller.SetRestNoteHandler(
      [](void* stream, CEntryController::RestNote note) {
        *static_cast<std::ostream*>(stream) << "tavrel: " << RestNoteText(note) << "\n" << std::flush;
      },
      &err);
  controller.SetMouseMode(o.mouseMode);
  controller.SetDwellTime(o.dwellMs);
  Words words;
  std::optional<Alphabet> table;
  if (!OpenWords(o, words, error) || !OpenTable(o, table, error)) {
    err << "tavrel: " << error << "\n";
    return 1;
  }
  controller.SetAlphabet(*table);
  controller.SetCompletion(words.Start());
  controller.SetCompletionOn(o.complete);
  controller.SetLearnedFile(words.StartLearned());
  if (o.learn && !controller.SetLearningOn(true)) return 1;
  if (!o.squarePath.empty() && !controller.OpenSquareFile(o.squarePath, error)) {
    err << "tavrel: " << error << "\n";
    return 1;
  }

  // The host outlives the poller, whose destructor stops its timer there.
  std::unique_ptr<LoopTimerHost> host = simulated ? std::make_unique<LoopTimerHost>(simulatedClock)
                                                  : std::make_unique<LoopTimerHost>();
  TickStats ticks;
  if (o.stats) host->SetStats(&ticks);
  host->SetWaiter([](int fd, std::chrono::milliseconds timeout) {
    return WaitReadable(fd, static_cast<int>(timeout.count()));
  });
  // These two live outside this function and would otherwise carry their values over from an
  // earlier run in the same process.
  s_lastMovePoint = {0, 0};
  s_dwellStartTick = 0;
  CJoystick joystick(*source.driver, clock);
  controller.RegisterHandlers(joystick);
  controller.RegisterLostHandler(joystick);
  joystick.SetSleep(!o.noSleep);
  // The sink's time function holds `origin` by reference, so from here on its times count from the
  // start of polling, not from the setup above. The replay's end is measured from the same moment.
  origin = clock.TickCount();
  if (!joystick.Start(*host)) {
    err << "tavrel: the poll timer could not be started\n";
    return 1;
  }

  g_stopRequested = 0;
  std::optional<EndingSignals> signals(std::in_place, RequestStop);
  controller.SetLostHandler(
      [](void* stream, bool dropped) {
        if (dropped) {
          *static_cast<std::ostream*>(stream) << "tavrel: the gesture in progress was dropped\n"
                                              << std::flush;
        }
      },
      &err);
  OutputWatch output(o, sink, o.reconnect, [&err](const std::string& line) { err << line << "\n" << std::flush; });
  if (simulated) {
    // Until the first tick later than the trace's last line.
    host->Run([&] { return clock.TickCount() - origin <= lastTraceMs && output.Fine(); });
  } else {
    // Run comes back for a stop request, a failed output or a joystick that no longer polls. Only
    // the last, with a source that can be reopened, goes on to the wait below; still polling means
    // that one of the others ended it.
    for (;;) {
      host->Run([&output] { return g_stopRequested == 0 && output.Fine(); });
      if (!source.reopen || joystick.IsPolling() || g_stopRequested || output.Ended()) break;
      // About once a second, at once when the system announces a device,
      // and Ctrl+C is heard within a tenth of one.
      for (int waited = 0; !g_stopRequested && output.Fine(); ++waited) {
        // Without a device announcement each pass takes 100 ms, so passes 0, 10 and 20 try at
        // about 0, 1 and 2 s.
        if (waited % 10 == 0 && source.reopen()) break;
        if (source.hotplugFd < 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } else if (WaitReadable(source.hotplugFd, 100) && source.reopen()) {
          break;
        }
      }
      if (g_stopRequested || output.Ended()) break;
      err << "tavrel: the joystick is back; leave it at rest for 2.5 seconds...\n" << std::flush;
      joystick.Start(*host);
    }
  }
  // Puts the earlier signal handlers back before the closing output, so that Ctrl+C acts there as
  // it did before the loop.
  signals.reset();

  // What was typed is not lost, even when the joystick failed.
  if (sink.text) out << sink.text->Text() << "\n" << std::flush;
  if (o.stats) err << StatsReport(ticks, startNs) << "\n";
  // Worked out on its own line: inside the expression below, && would skip the last save once the
  // joystick had failed.
  const bool saved = !practice || practice->Finish();
  // A joystick still polling here means the loop ended by request, at the trace's end or through
  // the output. Ctrl+C while waiting for a lost joystick therefore gives 1.
  return joystick.IsPolling() && saved && !output.Down() ? 0 : 1;
}

}  // namespace tavrel
