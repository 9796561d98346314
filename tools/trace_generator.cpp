#include "tools/trace_generator.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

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

// The shortest corner sequence of every character, the smallest code first
// among equals.
const std::map<int, std::vector<std::int32_t>>& Sequences() {
  static const std::map<int, std::vector<std::int32_t>> table = [] {
    std::map<int, std::vector<std::int32_t>> out;
    // In increasing order of code a shorter sequence always comes first, so
    // the first key of each value is the one.
    for (const TableEntry& e : CharacterTable()) out.emplace(e.value, CornersOf(e.code));
    return out;
  }();
  return table;
}

}  // namespace

TraceWriter::TraceWriter(const TraceStyle& style) : m_style(style) {
  m_out << "# time_ms x_volts y_volts switch_volts\n";
  Line(kRest);
  m_t = 3000;  // past the settle period and the filling of the filters
}

std::size_t TraceWriter::PickAt(const std::string& text, std::size_t at,
                                std::int32_t& corner) const {
  const Completion* completion = m_style.completion;
  if (!completion || completion->Prefix().empty()) return 0;
  std::size_t end = at;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  // A pick ends with a space: the word must be followed by one, or by a
  // full stop or line feed, which takes the space's place.
  if (end >= text.size() || (text[end] != ' ' && text[end] != '.' && text[end] != '\n')) return 0;
  // Capitals after the first letter would be lost: the rest is lower case.
  if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                  text.begin() + static_cast<std::ptrdiff_t>(end),
                  [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
    return 0;
  }
  const std::string word = completion->Prefix() + text.substr(at, end - at);
  const auto& shown = completion->Candidates();
  const auto it = std::find(shown.begin(), shown.end(), word);
  if (it == shown.end()) return 0;
  std::size_t corners = m_style.quickSpace ? 0 : Sequences().at(' ').size();
  for (std::size_t i = at; i < end; ++i) corners += Sequences().at(text[i]).size();
  if (corners <= 1) return 0;
  corner = Completion::kPickCorners[static_cast<std::size_t>(it - shown.begin())];
  // The space is typed with the pick; a full stop or line feed is not.
  return end - at + (text[end] == ' ' ? 1 : 0);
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

bool TraceWriter::Type(const std::string& text, std::string& error) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::int32_t corner = 0;
    if (const std::size_t picked = PickAt(text, at, corner)) {
      if (m_style.pickDecisionMs) Hold(kRest.x, kRest.y, m_style.pickDecisionMs);
      Path({CornerVolts(corner)});
      ++m_picks;
      m_style.completion->Pick(corner);
      at += picked - 1;
      continue;
    }
    const unsigned char ch = static_cast<unsigned char>(text[at]);
    if (m_style.completion) m_style.completion->Typed(static_cast<signed char>(ch));
    std::vector<StickVolts> path;
    if (ch == ' ' && m_style.quickSpace) {
      path.push_back(kRightBand);
    } else {
      const bool capital = ch >= 'A' && ch <= 'Z';
      const auto it = Sequences().find(capital ? ch + 32 : ch);
      if (it == Sequences().end()) {
        error = "the character table has no stroke for character code " + std::to_string(ch);
        return false;
      }
      for (std::int32_t c : it->second) path.push_back(CornerVolts(c));
      if (capital) path.push_back(CornerVolts(TL));
    }
    Path(path);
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
