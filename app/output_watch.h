// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at the output about once a second, as well as after each record,
// so that a compositor that went while the stick rests is heard of too.
// Failed: one line, and without `reconnect` the program is to end; with it
// the same route is tried every 2 s, and the program goes on when it is
// back, with one more line.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/options.h"
#include "app/wiring.h"
#include "output/guarded_sink.h"

namespace tavrel {

class OutputWatch {
 public:
  using Tell = std::function<void(const std::string& line)>;
  OutputWatch(const Options& o, Sink& sink, bool reconnect, Tell tell)
      : m_options(o), m_sink(sink), m_reconnect(reconnect), m_tell(std::move(tell)) {}

  // False once the program is to end for it.
  bool Fine() {
    using namespace std::chrono_literals;
    GuardedSink* guard = m_sink.guard;
    if (!guard || m_ended) return !m_ended;
    const auto now = std::chrono::steady_clock::now();
    if (guard->Failed().empty()) {
      if (now < m_nextLook) return true;
      m_nextLook = now + 1s;
      if (guard->Failure().empty()) return true;
    }
    if (!m_told) {
      m_tell(guard->Line(m_reconnect));
      m_told = true;
      m_nextTry = now + 2s;
    }
    if (!m_reconnect) {
      m_ended = true;
      return false;
    }
    if (now >= m_nextTry) {
      std::string back, ignored;
      if (ReopenSink(m_options, m_sink, back, ignored)) {
        m_tell(back);
        m_told = false;
      }
      // From the end of a try, which can take a while.
      m_nextTry = std::chrono::steady_clock::now() + 2s;
    }
    return true;
  }
  bool Ended() const { return m_ended; }
  // Failed, and not back.
  bool Down() const { return m_told; }

 private:
  const Options& m_options;
  Sink& m_sink;
  bool m_reconnect;
  Tell m_tell;
  std::chrono::steady_clock::time_point m_nextLook{}, m_nextTry{};
  bool m_told = false;
  bool m_ended = false;
};

}  // namespace tavrel
