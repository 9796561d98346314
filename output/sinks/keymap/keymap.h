// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Characters as keys of a keyboard layout, over libxkbcommon: which key,
// with which modifier keys, types a keysym in a given layout; and a keymap
// of our own in which every keysym has a key to itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/input_record.h"

struct xkb_context;
struct xkb_keymap;

namespace tavrel {

// Evdev key codes (the XKB keycode less 8), as uinput and the compositors'
// fake-input protocols take them.
struct KeyStroke {
  std::uint32_t key = 0;
  // Pressed around the key, in this order, released in reverse.
  std::vector<std::uint32_t> modifiers;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Calls key(code, down) for each key event of `stroke` going down or up: the
// modifiers frame the press only, as a typist's would, so that a modifier
// is never left held.
template <typename F>
void ForEachKeyEvent(const KeyStroke& stroke, bool down, F&& key) {
  if (!down) return key(stroke.key, false);
  for (const std::uint32_t m : stroke.modifiers) key(m, true);
  key(stroke.key, true);
  for (auto m = stroke.modifiers.rbegin(); m != stroke.modifiers.rend(); ++m) key(*m, false);
}

class Keymap {
 public:
  // A layout by its XKB names, as /etc/default/keyboard and the desktop's
  // settings give them ("de", "fr" with variant "oss", ...).
  static std::unique_ptr<Keymap> FromNames(const std::string& layout, const std::string& variant,
                                           std::string& error);
  // A keymap in the XKB text format, as a compositor hands it to clients.
  static std::unique_ptr<Keymap> FromString(const std::string& text, std::string& error);
  ~Keymap();
  // The same keymap, for a holder that outlives this one's owner.
  std::unique_ptr<Keymap> Clone() const;
  Keymap(const Keymap&) = delete;
  Keymap& operator=(const Keymap&) = delete;

  // The key that types `keysym` in layout `group` with the fewest modifier
  // keys (none, Shift, AltGr, both); nothing when the layout lacks it.
  std::optional<KeyStroke> Find(std::uint32_t keysym, std::uint32_t group = 0) const;

 private:
  Keymap(xkb_context* context, xkb_keymap* keymap);
  void FindModifierKeys();

  xkb_context* m_context;
  xkb_keymap* m_keymap;
  // Each modifier key's evdev code and the modifier mask it sets.
  struct ModifierKey {
    std::uint32_t key = 0;
    std::uint32_t mask = 0;
  };
  ModifierKey m_shift, m_level3;
  mutable std::map<std::pair<std::uint32_t, std::uint32_t>, std::optional<KeyStroke>> m_found;
};

// A keymap in the XKB text format that gives each keysym its own key, on a
// single level, so that it types exactly that character under any layout.
// The n-th keysym sits on evdev code OwnKeymapFirstKey() + n.
std::string OwnKeymap(const std::vector<std::uint32_t>& keysyms);
constexpr std::uint32_t OwnKeymapFirstKey() { return 1; }

// What key records type, as keysyms. Our Shift records are state, not a key
// to press: a letter under them is its capital, and the sink finds the
// modifiers the layout needs for it.
class KeysymStream {
 public:
  // The keysym a key record presses or releases; 0 when it types nothing
  // (Shift, the marker keys, a mouse record). A key up gives what its key
  // down gave, so a Shift released in between changes nothing.
  std::uint32_t KeysymOf(const InputRecord& record);
  // Every keysym KeysymOf can give, for a keymap made ahead.
  static std::vector<std::uint32_t> AllKeysyms();

 private:
  bool m_shift = false;
  std::map<std::uint16_t, std::uint32_t> m_down;
};

// The keysym of a character of KeyMeaning ('a', '0', ' ', '\b', ...);
// `capital` for a letter's upper case.
std::uint32_t KeysymOfChar(char ch, bool capital);

// The layout in use where nothing better tells: /etc/default/keyboard's
// XKBLAYOUT and XKBVARIANT (their first entries); "us" when it has none.
void SystemLayout(const std::string& defaultKeyboardFile, std::string& layout,
                  std::string& variant);

}  // namespace tavrel
