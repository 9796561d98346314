// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the poller puts its periodic timer on: the window's event loop,
// a headless loop, or a test that fires ticks by hand.
#pragma once

#include <cstdint>

namespace tavrel {

using TimerCallback = void (*)();

class TimerHost {
 public:
  virtual ~TimerHost() = default;
  // Calls `callback` every `periodMs` from the host's loop on the main
  // thread until StopTimer. False when the timer could not be created.
  virtual bool StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) = 0;
  // No further calls of that timer; safe from inside its own callback.
  virtual void StopTimer(int id) = 0;
  // From inside the timer's callback, while ticks can change nothing: no
  // call until `fd` is readable (-1: no fd) or `ticks` periods have passed
  // (0: no limit), then calls go on on the same grid. The next call is the
  // first of the grid after the fd's news, or the `ticks`-th from the one
  // that paused, whichever comes first. False when this host cannot wait
  // so: the calls go on as before.
  virtual bool PauseTimer(int /*id*/, int /*fd*/, std::uint32_t /*ticks*/) { return false; }
  // The calls go on from the next tick of the grid, paused or not.
  virtual void ResumeTimer(int /*id*/) {}
};

}  // namespace tavrel
