// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One connection to the Wayland compositor, kept for the program's life:
// what it offers, and the seat's own keymap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/sinks/keymap/keymap.h"

struct wl_display;
struct wl_registry;
struct wl_interface;
struct wl_seat;
struct wl_keyboard;

namespace tavrel {

class WaylandConnection {
 public:
  // Connects to $WAYLAND_DISPLAY; on failure returns nullptr and says why.
  static std::unique_ptr<WaylandConnection> Open(std::string& error);
  ~WaylandConnection();
  WaylandConnection(const WaylandConnection&) = delete;
  WaylandConnection& operator=(const WaylandConnection&) = delete;

  bool Offers(const char* interface) const;
  std::vector<std::string> Interfaces() const;
  // Binds the first global of `interface`, at `version` or what the
  // compositor offers if lower; nullptr when it offers none.
  void* Bind(const wl_interface* interface, std::uint32_t version);
  // The first seat; nullptr without one.
  wl_seat* Seat();
  // The keymap the compositor gives its clients, waiting for it; nullptr
  // (and why) when it gives none. Kept up to date by Pump().
  const Keymap* SeatKeymap(std::string& error);
  // Each key event that types `keysym` in layout `group` of the seat's
  // keymap, through key(code, down), the modifiers framing the press;
  // false, and none, when the compositor gives no keymap or it lacks the keysym.
  template <typename F>
  bool PressInSeatKeymap(std::uint32_t keysym, bool down, std::uint32_t group, F&& key) {
    std::string ignored;
    const Keymap* keymap = SeatKeymap(ignored);
    const std::optional<KeyStroke> stroke = keymap ? keymap->Find(keysym, group) : std::nullopt;
    if (stroke) ForEachKeyEvent(*stroke, down, key);
    return stroke.has_value();
  }
  // What a sink typing through the seat's keymap says of a character it lacks.
  static constexpr const char* kLayoutLacksIt =
      "the desktop's keyboard layout has no key for it (add a layout that has it in the system "
      "settings, or type it with --output xtest into X11 applications)";

  // Sends what is queued and handles what arrived, without waiting. False
  // once the compositor has closed the connection.
  bool Pump();
  // Waits until the compositor has handled everything sent so far.
  bool Roundtrip();
  // Empty while the connection works; else why it ended (the compositor
  // gone, or a protocol error). Pumps first, so that a hang-up is seen.
  std::string Failure();
  wl_display* Display() { return m_display; }

  // For the listeners.
  struct Global {
    std::uint32_t name = 0;
    std::string interface;
    std::uint32_t version = 0;
  };
  std::vector<Global> m_globals;
  std::unique_ptr<Keymap> m_keymap;
  std::string m_keymapError;
  bool m_keymapTold = false;

 private:
  explicit WaylandConnection(wl_display* display) : m_display(display) {}
  wl_display* m_display;
  wl_registry* m_registry = nullptr;
  wl_seat* m_seat = nullptr;
  wl_keyboard* m_keyboard = nullptr;
};

}  // namespace tavrel
