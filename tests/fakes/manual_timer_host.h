// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "joystick/timer_host.h"

namespace tavrel::testing {

// A timer that fires only when the test says so.
class ManualTimerHost : public TimerHost {
 public:
  bool StartTimer(int timerId, std::uint32_t period, TimerCallback cb) override {
    ++starts;
    if (refuse) return false;
    id = timerId;
    periodMs = period;
    callback = cb;
    return true;
  }
  void StopTimer(int timerId) override {
    ++stops;
    if (timerId == id) callback = nullptr;
  }
  bool PauseTimer(int timerId, int fd, std::uint32_t ticks) override {
    if (timerId != id || !callback) return false;
    pauses.push_back({fd, ticks});
    return true;
  }
  void ResumeTimer(int) override { ++resumes; }
  // Runs one tick if the timer is running.
  bool Fire() {
    if (!callback) return false;
    callback();
    return true;
  }

  bool refuse = false;
  int starts = 0;
  int stops = 0;
  int id = 0;
  std::uint32_t periodMs = 0;
  TimerCallback callback = nullptr;
  struct Pause {
    int fd;
    std::uint32_t ticks;
    friend bool operator==(const Pause&, const Pause&) = default;
  };
  std::vector<Pause> pauses;  // every pause asked for; ticks go on regardless
  int resumes = 0;
};

}  // namespace tavrel::testing
