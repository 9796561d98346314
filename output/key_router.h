// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends the keys to another sink for a while (practice takes them), and
// everything else, mouse actions included, on to the usual target.
#pragma once

#include "output/input_record.h"

namespace tavrel {

class KeyRouter : public InputSink {
 public:
  explicit KeyRouter(InputSink& target) : m_target(target) {}
  void Send(const InputRecord& r) override {
    InputSink& to = (m_keys && r.type == InputRecord::Type::Keyboard) ? *m_keys : m_target;
    to.Send(r);
  }
  // nullptr gives the keys back to the target. Every record of a gesture's
  // end goes out in one call of the controller, so no key is ever left down
  // on either side.
  void TakeKeys(InputSink* keys) { m_keys = keys; }
  InputSink* KeysTakenBy() const { return m_keys; }

 private:
  InputSink& m_target;
  InputSink* m_keys = nullptr;
};

}  // namespace tavrel
