// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's run does the same on every platform: the joystick
// source, the square file's check, the sink with the router in front of it
// that practice takes the keys from, the parts every window is wired to,
// and the figures at the end.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/output_watch.h"
#include "app/wiring.h"
#include "control/prompts.h"
#include "control/window_parts.h"
#include "joystick/clock.h"
#include "joystick/tick_stats.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "control/transcript.h"

namespace tavrel {

class WindowRun {
 public:
  // `startNs`: when the program started, on the monotonic clock.
  WindowRun(const Options& o, std::ostream& out, std::ostream& err, std::int64_t startNs);
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // Opens the source (its failed reads reported to `reports`) and the
  // sink, and checks the square file. False, with what failed said on the
  // error stream, when the window cannot start.
  bool Open(std::ostream& reports);
  // The settings file of File > Remember Settings, when it is there: a
  // damaged one is said, left as it is, and not used.
  void ReadSettings();
  // The window's parts from the command line: the start of a replayed
  // trace goes with the poller's, --stats counts the ticks and the first
  // frame, and with --reconnect a joystick that is back clears
  // `joystickFailed` and says so.
  void Fill(WindowParts& parts, bool& joystickFailed);
  // Where a line on the output (gone, or back) is shown besides standard
  // error: the window's notice.
  void SetNotice(std::function<void(const std::string& line)> notice) { m_notice = std::move(notice); }
  // After the window has ended: the figures of --stats, and the line feed
  // after the text of --output text.
  void Finish();

 private:
  // The command line's, with the settings file's where it gave none.
  Options m_options;
  // Read from the settings file at the start, into every window's parts.
  WindowParts m_stored;
  std::unique_ptr<SettingsKeeper> m_keeper;
  std::ostream& m_out;
  std::ostream& m_err;
  std::int64_t m_startNs;
  SteadyClock m_clock;
  Source m_source;
  Sink m_sink;
  std::uint32_t m_origin = 0;
  std::unique_ptr<Transcript> m_transcript;
  std::unique_ptr<KeyRouter> m_router;
  std::unique_ptr<CEventOutput> m_events;
  Words m_words;
  std::optional<Alphabet> m_table;
  TickStats m_ticks;
  std::unique_ptr<OutputWatch> m_watch;
  std::function<void(const std::string&)> m_notice;
};

}  // namespace tavrel
