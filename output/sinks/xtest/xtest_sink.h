// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivers records to the focused X11 client through XTest. Keys go by
// keysym through the current keymap, so any layout types the right
// character.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/input_record.h"
#include "output/untyped_note.h"

struct _XDisplay;

namespace tavrel {

class XTestSink : public InputSink {
 public:
  // Connects to `display` (nullptr: $DISPLAY). On failure returns nullptr
  // and says in `error` what failed and how to fix it.
  static std::unique_ptr<XTestSink> Open(const char* display, std::string& error);
  ~XTestSink() override;
  XTestSink(const XTestSink&) = delete;
  XTestSink& operator=(const XTestSink&) = delete;

  void Send(const InputRecord& record) override;
  // The X server gone: from then on nothing of ours reaches it.
  std::string Failure() override;

 private:
  explicit XTestSink(_XDisplay* display) : m_display(display) {}
  // False when no key could be found or bound for it.
  bool SendKey(unsigned long keysym, bool up);
  void RefreshKeymap();
  // Keycodes bound to nothing, for keysyms the keymap lacks.
  void FindSpareKeycodes();
  // The spare keycode bound to `keysym`, bound now if need be; 0 if none.
  unsigned SpareKeycodeFor(unsigned long keysym);

  _XDisplay* m_display;
  bool m_shiftHeld = false;  // by our own Shift records
  // While a level-1 keysym is down we hold Shift for it.
  bool m_shiftAdded = false;
  struct Spare {
    unsigned keycode;
    unsigned long keysym;  // what it is bound to now; 0 (NoSymbol): nothing
  };
  static constexpr std::size_t kMaxSpares = 8;
  static constexpr std::chrono::milliseconds kRemapSettle{50};
  std::vector<Spare> m_spares;
  std::size_t m_nextSpare = 0;
  bool m_sparesFound = false;
  UntypedNote m_untyped{"xtest", "the X keymap has no free keycode left to bind it to"};
  int m_xkbEvent = -1;  // the keyboard extension's event type; -1 without it
  int m_group = 0;      // the keyboard group in force, as the server last said
  bool m_lost = false;  // the connection broke; Xlib does nothing on it since
};

}  // namespace tavrel
