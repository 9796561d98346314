// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals that end the program: each one ends it as Exit does, so that
// a button or key it holds goes up first. A closed terminal (SIGHUP) or a
// session ending must not leave the left button down in the desktop.
#pragma once

#include <csignal>
#include <utility>
#include <vector>

namespace tavrel {

class EndingSignals {
 public:
  // One that was ignored when we started stays ignored: a shell's
  // background job is not Ctrl+C's, nor is nohup's program the hangup's.
  explicit EndingSignals(void (*handler)(int)) {
    for (const int s : kSignals) {
      void (*old)(int) = std::signal(s, handler);
      if (old == SIG_IGN) std::signal(s, SIG_IGN);
      m_old.emplace_back(s, old);
    }
  }
  ~EndingSignals() {
    for (const auto& [s, old] : m_old) std::signal(s, old);
  }
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
#if defined(SIGHUP) && defined(SIGQUIT)
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
#elif defined(SIGBREAK)
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGBREAK};  // Ctrl+Break
#else
  static constexpr int kSignals[] = {SIGINT, SIGTERM};
#endif
  std::vector<std::pair<int, void (*)(int)>> m_old;
};

}  // namespace tavrel
