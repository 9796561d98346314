// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_run.h"

#include "app/platform.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/output_watch.h"
#include "app/process_stats.h"
#include "control/square_file.h"
#include "language/language.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "output/sinks/text/text_sink.h"

namespace tavrel {

WindowRun::WindowRun(const Options& o, std::ostream& out, std::ostream& err, std::int64_t startNs)
    : m_options(o), m_out(out), m_err(err), m_startNs(startNs) {}

void WindowRun::ReadSettings() {
  const std::string path = SettingsPath(m_options);
  std::optional<StoredSettings> file;
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec)) {
    StoredSettings stored;
    std::string error;
    if (LoadSettingsFile(path, stored, error)) {
      ApplyStoredSettings(stored, m_options, m_stored);
      SetLanguage(m_options.language);
      file = stored;
    } else {
      m_err << "tavrel: " << error
            << "; its settings are not used, and it is left as it is until File > Remember Settings is "
               "checked again\n";
      m_stored.startNotice = AsSentence(TrArgs("Messages",
                                               "%1; its settings are not used, and it is left as it is until "
                                               "File > Remember Settings is checked again",
                                               {error})) +
                             ".";
    }
  }
  m_keeper = std::make_unique<SettingsKeeper>(path, file);
}

bool WindowRun::Open(std::ostream& reports) {
  ReadSettings();
  if (!OpenSource(m_options, m_clock, reports, m_err, m_source)) return false;
  std::string error;
  if (!m_options.squarePath.empty()) {
    // A bad square file stops the start, as without a window.
    SquareFileValues unused;
    if (!LoadSquareFile(m_options.squarePath, unused, error)) {
      m_err << "tavrel: " << error << "\n";
      return false;
    }
  }
  if (!OpenWords(m_options, m_words, error)) {
    m_err << "tavrel: " << error << "\n";
    return false;
  }
  if (!OpenTable(m_options, m_table, error)) {
    m_err << "tavrel: " << error << "\n";
    if (m_options.Given("--table")) return false;
    // The settings' table: the start goes on with the built-in one.
    m_stored.startNotice = AsSentence(TrArgs("Messages", "%1. The built-in table is used.", {error}));
    m_options.table = "default";
    m_stored.extendedAtStart = false;
    if (!OpenTable(m_options, m_table, error)) return false;
  }
  m_origin = m_clock.TickCount();
  if (!OpenSink(m_options, m_out, [this] { return m_clock.TickCount() - m_origin; }, m_sink,
                error)) {
    m_err << "tavrel: " << error << "\n";
    return false;
  }
  if (m_sink.text) m_sink.text->EchoTo(&m_out);
  // What reaches the application passes the transcript; practice's keys do not.
  m_transcript = std::make_unique<Transcript>(*m_sink.sink);
  m_router = std::make_unique<KeyRouter>(*m_transcript);
  m_events = std::make_unique<CEventOutput>(*m_router);
  return true;
}

void WindowRun::Fill(WindowParts& parts, bool& joystickFailed) {
  const Options& o = m_options;
  parts.driver = m_source.driver.get();
  parts.clock = &m_clock;
  parts.output = m_events.get();
  parts.mouseMode = o.mouseMode;
  parts.dwellMs = o.dwellMs;
  parts.squarePath = o.squarePath;
  parts.completion = m_words.Start();
  parts.completionIn = [this](Language l) { return m_words.CompletionIn(l); };
  parts.learnedIn = [this](Language l) { return m_words.LearnedIn(l); };
  parts.completeAtStart = o.complete;
  parts.learned = m_words.StartLearned();
  parts.learnAtStart = o.learn;
  parts.alphabet = &*m_table;
  parts.appearance = {o.sizePercent, o.highContrast || DesktopWantsHighContrast(), o.transcript};
  parts.transcript = m_transcript.get();
  parts.router = m_router.get();
  parts.practice.savePath = o.practicePath;
  if (o.Given("--phrase-seed")) parts.practice.seed = o.phraseSeed;
  parts.practiceAtStart = !o.practicePath.empty();
  parts.sleep = !o.noSleep;
  parts.hotplugFd = m_source.hotplugFd;
  parts.settings = m_keeper.get();
  parts.square = m_stored.square;
  parts.customDwellMs = m_stored.customDwellMs;
  parts.extendedAtStart = m_stored.extendedAtStart;
  parts.onTop = m_stored.onTop;
  parts.startNotice = m_stored.startNotice;
  parts.table = o.table == "extended" ? "default" : o.table;
  if (m_source.reopen) {
    parts.reopen = [this, &joystickFailed] {
      if (!m_source.reopen()) return false;
      joystickFailed = false;
      m_err << "tavrel: the joystick is back\n" << std::flush;
      return true;
    };
  }
  // The window always waits for an output that went: the person cannot
  // start the program again.
  if (m_sink.guard) {
    m_watch = std::make_unique<OutputWatch>(o, m_sink, true, [this](const std::string& line) {
      m_err << line << "\n" << std::flush;
      if (m_notice) m_notice(line);
    });
    parts.watchOutput = [this] { m_watch->Fine(); };
  }
  parts.beforeStart = [this] {
    m_origin = m_clock.TickCount();
    if (m_source.replay) m_source.replay->SetOrigin(m_origin);
  };
  if (!o.stats) return;
  parts.stats = &m_ticks;
  parts.onFirstPaint = [this] {
    const std::int64_t now = MonotonicNs();
    char line[128];
    std::snprintf(line, sizeof line,
                  "tavrel: stats: first frame painted %.1f ms after start (monotonic %.3f ms)\n",
                  static_cast<double>(now - m_startNs) / 1e6, static_cast<double>(now) / 1e6);
    m_err << line << std::flush;
  };
}

void WindowRun::Finish() {
  if (m_options.stats) m_err << StatsReport(m_ticks, m_startNs) << "\n";
  if (m_sink.text) m_out << "\n" << std::flush;
}

}  // namespace tavrel
