// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a trace that types a text: each character by its shortest corner
// sequence in the table (a capital adds the final top-left corner, a letter
// with an accent is the accent's stroke and then the letter's), each corner held
// long enough for the smoothing, each gesture ended by a rest in the
// centre box or by a press and release of the switch.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel {

class Alphabet;
class Completion;

struct TraceStyle {
  bool switchEnds = false;  // end gestures with the switch (for --dwell 0)
  bool quickSpace = true;   // a flick into the right band types a space
  std::uint32_t cornerHoldMs = 150;
  std::uint32_t restHoldMs = 450;  // ends a gesture with the default dwell of 160 ms
  // With a completion, a word is picked, as tavrel --complete offers it,
  // wherever that takes fewer corners than typing its rest and the space.
  // The writer follows it as the program's would, so that one completion
  // carries a run's memory of the words written from one text to the next.
  Completion* completion = nullptr;
  // Before each pick the stick rests this long: the time to read the words.
  std::uint32_t pickDecisionMs = 0;
  // Before each word's first stroke or pick, likewise: the time to look at
  // what is offered, whether it is picked or not.
  std::uint32_t lookMsPerWord = 0;
  // The table the trace is written for; the built-in one when unset.
  const Alphabet* table = nullptr;
};

struct StickVolts {
  double x, y;
};

// A trace put together step by step: it starts at rest, and the first
// step comes after the settle period and the filling of the filters.
class TraceWriter {
 public:
  explicit TraceWriter(const TraceStyle& style);

  // Each character of the UTF-8 `text` by its shortest strokes, as
  // GenerateTrace writes them. False, with `error` naming it, for a
  // character the table cannot write.
  bool Type(const std::string& text, std::string& error);
  // One stroke through these corners (TL, TR, BR, BL), ended as the style
  // ends gestures.
  void Stroke(const std::vector<std::int32_t>& corners);
  // The stick held at (x, y) volts, the switch at `switchVolts`, for `ms`.
  void Hold(double x, double y, std::uint32_t ms, double switchVolts = 0.0);
  // The trace, ending at rest.
  std::string Finish();
  // Gestures (strokes and flicks) written so far, and how many were picks.
  std::size_t Gestures() const { return m_gestures; }
  std::size_t Picks() const { return m_picks; }

 private:
  void Line(StickVolts v, double switchVolts = 0.0);
  void Path(const std::vector<StickVolts>& path);

  // The letters of `text` from `at` on that a pick there would type, when
  // one saves corners; 0 when none does.
  std::size_t PickAt(const std::u32string& text, std::size_t at, std::int32_t& corner) const;
  // The strokes that type `c`; false when the table has none.
  bool Strokes(char32_t c, std::vector<std::vector<std::int32_t>>& out) const;
  std::size_t CornersFor(char32_t c) const;

  TraceStyle m_style;
  const Alphabet& m_table;
  // Each character's shortest corner sequence.
  std::map<char32_t, std::vector<std::int32_t>> m_sequences;
  std::ostringstream m_out;
  std::uint32_t m_t = 0;
  std::size_t m_gestures = 0, m_picks = 0;
};

// False, with `error` naming it, for a character the table cannot write.
bool GenerateTrace(const std::string& text, const TraceStyle& style, std::string& trace,
                   std::string& error);

}  // namespace tavrel
