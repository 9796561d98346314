// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fake board libraries serve: the lines of a trace file (time in
// ms, the three channel voltages, an optional status), one line a 5 ms
// tick counted by the reads of channel 0.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel::testing {

struct TraceLine {
  unsigned timeMs;
  double volts[3];
  int status;
};

// The trace at `path`; the stick at rest when there is none.
inline std::vector<TraceLine> ReadTraceLines(const char* path) {
  std::vector<TraceLine> lines;
  std::ifstream in(path ? path : "");
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    TraceLine l{};
    if (fields >> l.timeMs >> l.volts[0] >> l.volts[1] >> l.volts[2]) {
      fields >> l.status;
      lines.push_back(l);
    }
  }
  if (lines.empty()) lines.push_back({0, {2.96, 2.79, 0.0}, 0});
  return lines;
}

// The line in force at `t` ms.
inline const TraceLine& TraceLineAt(const std::vector<TraceLine>& lines, unsigned t) {
  std::size_t i = 0;
  while (i + 1 < lines.size() && lines[i + 1].timeMs <= t) ++i;
  return lines[i];
}

}  // namespace tavrel::testing
