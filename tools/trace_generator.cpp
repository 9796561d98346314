// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/trace_generator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "recognition/alphabet.h"
#include "recognition/square.h"
#include "words/completion.h"

namespace tavrel {
namespace {

// Deep in each corner region of the default square, and the rest position
// in the centre box.
constexpr StickVolts kRest{2.96, 2.79};
constexpr StickVolts kRightBand{4.31, 2.79};
StickVolts CornerVolts(std::int32_t corner) {
  switch (corner) {
    case TL: return {1.40, 4.35};
    case TR: return {4.52, 4.35};
    case BR: return {4.52, 1.23};
    default: return {1.40, 1.23};
  }
}

}  // namespace

TraceWriter::TraceWriter(const TraceStyle& style)
    : m_style(style), m_table(style.table ? *style.table : Alphabet::Default()) {
  // In increasing order of code a shorter sequence always comes first, so
  // the first key of each value is its shortest.
  for (const AlphabetEntry& e : m_table.Entries()) m_sequences.emplace(e.value, CornersOf(e.code));
  m_out << "# time_ms x_volts y_volts switch_volts\n";
  Line(kRest);
  m_t = 3000;  // past the settle period and the filling of the filters
}

std::size_t TraceWriter::CornersFor(Character c) const {
  std::vector<std::vector<std::int32_t>> strokes;
  Strokes(c, strokes);
  std::size_t n = 0;
  for (const auto& s : strokes) n += s.size();
  return n;
}

bool TraceWriter::Strokes(Character c, std::vector<std::vector<std::int32_t>>& out) const {
  out.clear();
  if (const auto it = m_sequences.find(c); it != m_sequences.end()) {
    out.push_back(it->second);
    return true;
  }
  // A capital: its letter, then TL.
  for (const auto& [value, corners] : m_sequences) {
    if (CapitalOf(value) == c) {
      out.push_back(corners);
      out.back().push_back(TL);
      return true;
    }
  }
  // An accent's stroke, then the letter, or a space for the accent alone.
  for (const auto& [accent, corners] : m_sequences) {
    if (!IsAccent(accent)) continue;
    const std::u32string alone = SpacingForm(accent);
    Character after = alone.size() == 1 && alone[0] == c ? ' ' : 0;
    for (Character base = 'A'; base <= 'z' && after == 0; ++base) {
      if (Compose(accent, base) == c) after = base;
    }
    std::vector<std::vector<std::int32_t>> letter;
    if (after == 0 || !Strokes(after, letter)) continue;
    out.push_back(corners);
    out.insert(out.end(), letter.begin(), letter.end());
    return true;
  }
  return false;
}

std::size_t TraceWriter::PickAt(const std::u32string& text, std::size_t at,
                                std::int32_t& corner) const {
  const Completion* completion = m_style.completion;
  if (!completion) return 0;
  std::size_t end = at;
  while (end < text.size() && IsWordLetter(text[end])) ++end;
  // A pick ends with a space: the word must be followed by one, or by a
  // mark that takes the space's place.
  if (end == at || end >= text.size() || (text[end] != ' ' && !Completion::FollowsWord(text[end]))) {
    return 0;
  }
  std::size_t begun = at;
  while (begun > 0 && IsWordLetter(text[begun - 1])) --begun;
  for (std::size_t i = 0; i < Completion::kPickCorners.size(); ++i) {
    const std::optional<std::string> typed = completion->Typing(Completion::kPickCorners[i]);
    if (!typed) continue;
    // What the pick would type, capitals and all, is the text; where it
    // takes letters back first, from where they began.
    const std::size_t back = typed->find_first_not_of('\b');
    if (back > at - begun) continue;
    std::string wanted;
    for (std::size_t j = at - back; j < end; ++j) wanted += Utf8(text[j]);
    wanted += ' ';
    if (typed->compare(back, std::string::npos, wanted) != 0) continue;
    std::size_t corners = m_style.quickSpace ? 0 : CornersFor(' ');
    for (std::size_t j = at; j < end; ++j) corners += CornersFor(text[j]);
    if (corners <= 1) return 0;
    corner = Completion::kPickCorners[i];
    // The space is typed with the pick; a mark after the word is not.
    return end - at + (text[end] == ' ' ? 1 : 0);
  }
  return 0;
}

void TraceWriter::Line(StickVolts v, double switchVolts) {
  m_out << m_t << ' ' << v.x << ' ' << v.y << ' ' << switchVolts << '\n';
}

void TraceWriter::Path(const std::vector<StickVolts>& path) {
  ++m_gestures;
  for (const StickVolts& v : path) {
    Line(v);
    m_t += m_style.cornerHoldMs;
  }
  Line(kRest);
  if (m_style.switchEnds) {
    m_t += 100;
    Line(kRest, 5.0);
    m_t += 100;
    Line(kRest, 0.0);
    m_t += 100;
  } else {
    m_t += m_style.restHoldMs;
  }
}

bool TraceWriter::Type(const std::string& utf8, std::string& error) {
  const std::optional<std::u32string> decoded = Utf32(utf8);
  if (!decoded) {
    error = "the text is not UTF-8";
    return false;
  }
  const std::u32string& text = *decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (m_style.lookMsPerWord && IsWordLetter(text[at]) && (at == 0 || !IsWordLetter(text[at - 1]))) {
      Hold(kRest.x, kRest.y, m_style.lookMsPerWord);
    }
    std::int32_t corner = 0;
    if (const std::size_t picked = PickAt(text, at, corner)) {
      if (m_style.pickDecisionMs) Hold(kRest.x, kRest.y, m_style.pickDecisionMs);
      Path({CornerVolts(corner)});
      ++m_picks;
      m_style.completion->Pick(corner);
      at += picked - 1;
      continue;
    }
    const Character ch = text[at];
    if (m_style.completion) m_style.completion->Typed(ch);
    if (ch == ' ' && m_style.quickSpace) {
      Path({kRightBand});
      continue;
    }
    std::vector<std::vector<std::int32_t>> strokes;
    if (!Strokes(ch, strokes)) {
      error = "the " + m_table.Name() + " table has no stroke for " + CodePointName(ch) + " (" +
              Utf8(ch) + ")";
      return false;
    }
    for (const auto& stroke : strokes) {
      std::vector<StickVolts> path;
      for (std::int32_t c : stroke) path.push_back(CornerVolts(c));
      Path(path);
    }
  }
  return true;
}

void TraceWriter::Stroke(const std::vector<std::int32_t>& corners) {
  std::vector<StickVolts> path;
  for (std::int32_t c : corners) path.push_back(CornerVolts(c));
  Path(path);
}

void TraceWriter::Hold(double x, double y, std::uint32_t ms, double switchVolts) {
  Line({x, y}, switchVolts);
  m_t += ms;
}

std::string TraceWriter::Finish() {
  m_t += 500;
  Line(kRest);
  return m_out.str();
}

bool GenerateTrace(const std::string& text, const TraceStyle& style, std::string& trace,
                   std::string& error) {
  TraceWriter writer(style);
  if (!writer.Type(text, error)) return false;
  trace = writer.Finish();
  return true;
}

}  // namespace tavrel
