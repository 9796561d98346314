// Writes a trace that types a text: each character by its shortest corner
// sequence (a capital adds the final top-left corner), each corner held
// long enough for the smoothing, each gesture ended by a rest in the
// centre box or by a press and release of the switch.
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

struct TraceStyle {
  bool switchEnds = false;  // end gestures with the switch (for --dwell 0)
  bool quickSpace = true;   // a flick into the right band types a space
  std::uint32_t cornerHoldMs = 150;
  std::uint32_t restHoldMs = 450;  // ends a gesture with the default dwell of 160 ms
};

// False, with `error` naming it, for a character the table cannot write.
bool GenerateTrace(const std::string& text, const TraceStyle& style, std::string& trace,
                   std::string& error);

}  // namespace tavrel
