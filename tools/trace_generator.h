// Writes a trace that types a text: each character by its shortest corner
// sequence (a capital adds the final top-left corner), each corner held
// long enough for the smoothing, each gesture ended by a rest in the
// centre box or by a press and release of the switch.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel {

struct TraceStyle {
  bool switchEnds = false;  // end gestures with the switch (for --dwell 0)
  bool quickSpace = true;   // a flick into the right band types a space
  std::uint32_t cornerHoldMs = 150;
  std::uint32_t restHoldMs = 450;  // ends a gesture with the default dwell of 160 ms
};

struct StickVolts {
  double x, y;
};

// A trace put together step by step: it starts at rest, and the first
// step comes after the settle period and the filling of the filters.
class TraceWriter {
 public:
  explicit TraceWriter(const TraceStyle& style);

  // Each character by its shortest stroke, as GenerateTrace writes them.
  // False, with `error` naming it, for a character the table cannot write.
  bool Type(const std::string& text, std::string& error);
  // One stroke through these corners (TL, TR, BR, BL), ended as the style
  // ends gestures.
  void Stroke(const std::vector<std::int32_t>& corners);
  // The stick held at (x, y) volts, the switch at `switchVolts`, for `ms`.
  void Hold(double x, double y, std::uint32_t ms, double switchVolts = 0.0);
  // The trace, ending at rest.
  std::string Finish();

 private:
  void Line(StickVolts v, double switchVolts = 0.0);
  void Path(const std::vector<StickVolts>& path);

  TraceStyle m_style;
  std::ostringstream m_out;
  std::uint32_t m_t = 0;
};

// False, with `error` naming it, for a character the table cannot write.
bool GenerateTrace(const std::string& text, const TraceStyle& style, std::string& trace,
                   std::string& error);

}  // namespace tavrel
