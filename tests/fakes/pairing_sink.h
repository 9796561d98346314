// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that keys and the button pair up as they go out: no key pressed
// twice or released unpressed, and the same for the left button. Passes
// every record on to `next` when set.
#pragma once

#include <map>
#include <string>

#include "output/input_record.h"

namespace tavrel::testing {

class PairingSink : public InputSink {
 public:
  explicit PairingSink(InputSink* next = nullptr) : m_next(next) {}
  void Send(const InputRecord& r) override {
    if (r.type == InputRecord::Type::Keyboard) {
      bool& down = m_keys[r.keyCode];
      if (!r.keyUp && down) Fault("a key pressed twice without a release");
      if (r.keyUp && !down) Fault("a key released that was not pressed");
      down = !r.keyUp;
    } else if (r.action != MouseAction::Move) {
      const bool press = r.action == MouseAction::LeftDown;
      if (press && button) Fault("the button pressed twice without a release");
      if (!press && !button) Fault("the button released that was not pressed");
      button = press;
      ++clicks;
    }
    if (m_next) m_next->Send(r);
  }
  bool AnyKeyDown() const {
    for (const auto& [code, down] : m_keys) {
      if (down) return true;
    }
    return false;
  }

  bool button = false;
  long clicks = 0;       // presses and releases
  std::string fault;     // the first fault, empty while there is none
  void (*onFault)(const char*) = nullptr;  // called at once, when set

 private:
  void Fault(const char* what) {
    if (fault.empty()) fault = what;
    if (onFault) onFault(what);
  }
  InputSink* m_next;
  std::map<std::uint16_t, bool> m_keys;
};

}  // namespace tavrel::testing
