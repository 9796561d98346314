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
};

}  // namespace tavrel
