// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/print/print_sink.h"

#include <cstdio>
#include <ostream>

namespace tavrel {

void PrintSink::Send(const InputRecord& r) {
  char line[64];
  const unsigned long t = m_now();
  if (r.type == InputRecord::Type::Keyboard && r.character != 0) {
    std::snprintf(line, sizeof line, "%lu key %s U+%04X\n", t, r.keyUp ? "up" : "down",
                  static_cast<unsigned>(r.character));
  } else if (r.type == InputRecord::Type::Keyboard) {
    std::snprintf(line, sizeof line, "%lu key %s 0x%04X\n", t, r.keyUp ? "up" : "down",
                  static_cast<unsigned>(r.keyCode));
  } else if (r.action == MouseAction::Move) {
    std::snprintf(line, sizeof line, "%lu mouse move %ld %ld\n", t, static_cast<long>(r.dx),
                  static_cast<long>(r.dy));
  } else {
    std::snprintf(line, sizeof line, "%lu mouse left %s\n", t,
                  r.action == MouseAction::LeftDown ? "down" : "up");
  }
  // Flushed per record, so a reader sees each as it happens.
  m_out << line << std::flush;
}

}  // namespace tavrel
