// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivers records through the virtual-keyboard and virtual-pointer
// protocols of sway and the other wlroots desktops. The keyboard carries a
// keymap of our own with a key for each character, so every character
// types exactly whatever layout the user has.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/input_record.h"
#include "output/untyped_note.h"
#include "output/sinks/keymap/keymap.h"

struct zwp_virtual_keyboard_v1;
struct zwlr_virtual_pointer_v1;

namespace tavrel {

class WaylandConnection;

class WlrootsSink : public InputSink {
 public:
  // Makes the keyboard and the pointer once, for the sink's life: a fresh
  // virtual keyboard can lose its first key, and making and dropping a
  // pointer around a click has crashed sway. nullptr, and why, when the
  // compositor lacks either protocol.
  static std::unique_ptr<WlrootsSink> Open(WaylandConnection& wayland, std::string& error);
  ~WlrootsSink() override;
  WlrootsSink(const WlrootsSink&) = delete;
  WlrootsSink& operator=(const WlrootsSink&) = delete;

  void Send(const InputRecord& record) override;
  std::string Failure() override;

 private:
  WlrootsSink(WaylandConnection& wayland, zwp_virtual_keyboard_v1* keyboard,
              zwlr_virtual_pointer_v1* pointer);
  bool UploadKeymap();
  std::uint32_t KeyFor(std::uint32_t keysym);
  std::uint32_t Now() const;

  WaylandConnection& m_wayland;
  zwp_virtual_keyboard_v1* m_keyboard;
  zwlr_virtual_pointer_v1* m_pointer;
  KeysymStream m_stream;
  UntypedNote m_untyped{"wlroots", "it has no keysym, or the compositor refused the keymap with it"};
  std::vector<std::uint32_t> m_keysyms;  // the n-th has key OwnKeymapFirstKey() + n
  std::chrono::steady_clock::time_point m_keymapSent;
};

}  // namespace tavrel
