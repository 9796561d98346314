// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/keymap/keymap.h"

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <fstream>
#include <sstream>
#include <tuple>

#include "output/key_meaning.h"

namespace tavrel {
namespace {

// XKB keycodes are evdev codes plus 8.
constexpr std::uint32_t kEvdevOffset = 8;
// X11 has no keycodes above this: a key past it never reaches an X11
// application through Xwayland.
constexpr std::uint32_t kMaxX11Keycode = 255;
constexpr std::uint32_t kLeftShift = 42, kRightAlt = 100;  // evdev

xkb_context* NewContext() {
  xkb_context* c = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  // Our own message says what failed; xkbcommon's would only add noise.
  if (c) xkb_context_set_log_level(c, XKB_LOG_LEVEL_CRITICAL);
  return c;
}

std::string Unquoted(std::string v) {
  const auto first = v.find_first_not_of(" \t");
  const auto last = v.find_last_not_of(" \t\r");
  v = first == std::string::npos ? "" : v.substr(first, last - first + 1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v.substr(0, v.find(','));
}

}  // namespace

Keymap::Keymap(xkb_context* context, xkb_keymap* keymap) : m_context(context), m_keymap(keymap) {
  FindModifierKeys();
}

Keymap::~Keymap() {
  xkb_keymap_unref(m_keymap);
  xkb_context_unref(m_context);
}

std::unique_ptr<Keymap> Keymap::Clone() const {
  return std::unique_ptr<Keymap>(new Keymap(xkb_context_ref(m_context), xkb_keymap_ref(m_keymap)));
}

std::unique_ptr<Keymap> Keymap::FromNames(const std::string& layout, const std::string& variant,
                                          std::string& error) {
  xkb_context* c = NewContext();
  if (!c) {
    error = "cannot set up libxkbcommon";
    return nullptr;
  }
  xkb_rule_names names{};
  names.model = "pc105";
  names.layout = layout.c_str();
  names.variant = variant.c_str();
  xkb_keymap* k = xkb_keymap_new_from_names(c, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!k) {
    xkb_context_unref(c);
    error = "unknown keyboard layout '" + layout + (variant.empty() ? "" : ":" + variant) +
            "' (the layouts and variants are listed in /usr/share/X11/xkb/rules/evdev.lst)";
    return nullptr;
  }
  return std::unique_ptr<Keymap>(new Keymap(c, k));
}

std::unique_ptr<Keymap> Keymap::FromString(const std::string& text, std::string& error) {
  xkb_context* c = NewContext();
  if (!c) {
    error = "cannot set up libxkbcommon";
    return nullptr;
  }
  xkb_keymap* k = xkb_keymap_new_from_buffer(c, text.data(), text.size(),
                                             XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!k) {
    xkb_context_unref(c);
    error = "the compositor's keymap cannot be read";
    return nullptr;
  }
  return std::unique_ptr<Keymap>(new Keymap(c, k));
}

void Keymap::FindModifierKeys() {
  const xkb_keycode_t lo = xkb_keymap_min_keycode(m_keymap), hi = xkb_keymap_max_keycode(m_keymap);
  for (xkb_keycode_t kc = lo > kEvdevOffset ? lo : kEvdevOffset; kc <= hi; ++kc) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(m_keymap, kc, 0, 0, &syms) != 1) continue;
    ModifierKey* m = syms[0] == XKB_KEY_Shift_L || syms[0] == XKB_KEY_Shift_R ? &m_shift
                     : syms[0] == XKB_KEY_ISO_Level3_Shift                   ? &m_level3
                                                                             : nullptr;
    // The keys a typist would press: the left Shift, the right Alt as AltGr;
    // else the lowest (the keymaps also bind keys no keyboard has).
    const std::uint32_t key = kc - kEvdevOffset;
    if (!m || (m->key && key != kLeftShift && key != kRightAlt)) continue;
    xkb_state* s = xkb_state_new(m_keymap);
    if (!s) continue;
    xkb_state_update_key(s, kc, XKB_KEY_DOWN);
    const std::uint32_t mask = xkb_state_serialize_mods(s, XKB_STATE_MODS_DEPRESSED);
    xkb_state_unref(s);
    if (mask) *m = {key, mask};
  }
}

std::optional<KeyStroke> Keymap::Find(std::uint32_t keysym, std::uint32_t group) const {
  const auto cached = m_found.find({keysym, group});
  if (cached != m_found.end()) return cached->second;
  // The ways to reach a level, fewest modifier keys first.
  struct Way {
    std::uint32_t mask;
    std::vector<std::uint32_t> keys;
  };
  std::vector<Way> ways{{0, {}}};
  if (m_shift.key) ways.push_back({m_shift.mask, {m_shift.key}});
  if (m_level3.key) ways.push_back({m_level3.mask, {m_level3.key}});
  if (m_shift.key && m_level3.key) {
    ways.push_back({m_shift.mask | m_level3.mask, {m_level3.key, m_shift.key}});
  }
  std::optional<KeyStroke> best;
  // Keys X11 applications can receive come first, then fewer modifiers.
  std::size_t bestWay = ways.size();
  bool bestReachable = false;
  const xkb_keycode_t lo = xkb_keymap_min_keycode(m_keymap), hi = xkb_keymap_max_keycode(m_keymap);
  for (xkb_keycode_t kc = lo > kEvdevOffset ? lo : kEvdevOffset; kc <= hi; ++kc) {
    const bool reachable = kc <= kMaxX11Keycode;
    if (bestReachable && (!reachable || bestWay == 0)) break;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, kc);
    if (layouts == 0) continue;
    // A key with fewer layouts than the keymap falls back to its first.
    const xkb_layout_index_t layout = group < layouts ? group : 0;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(m_keymap, kc, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
      const xkb_keysym_t* syms = nullptr;
      if (xkb_keymap_key_get_syms_by_level(m_keymap, kc, layout, level, &syms) != 1 ||
          syms[0] != keysym) {
        continue;
      }
      std::array<xkb_mod_mask_t, 16> masks{};
      const std::size_t n =
          xkb_keymap_key_get_mods_for_level(m_keymap, kc, layout, level, masks.data(), masks.size());
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t w = 0; w < ways.size(); ++w) {
          if (masks[i] != ways[w].mask) continue;
          if (best && reachable == bestReachable && w >= bestWay) continue;
          best = KeyStroke{kc - kEvdevOffset, ways[w].keys};
          bestWay = w;
          bestReachable = reachable;
        }
      }
    }
  }
  m_found[{keysym, group}] = best;
  return best;
}

std::string OwnKeymap(const std::vector<std::uint32_t>& keysyms) {
  std::ostringstream keycodes, symbols;
  std::uint32_t code = OwnKeymapFirstKey() + kEvdevOffset;
  for (const std::uint32_t keysym : keysyms) {
    char name[64];
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0) continue;
    keycodes << "    <K" << code << "> = " << code << ";\n";
    symbols << "    key <K" << code << "> { [ " << name << " ] };\n";
    ++code;
  }
  std::ostringstream out;
  out << "xkb_keymap {\n  xkb_keycodes \"tavrel\" {\n    minimum = 8;\n    maximum = "
      << (code > 255 ? code : 255) << ";\n"
      << keycodes.str() << "  };\n  xkb_types \"tavrel\" { include \"complete\" };\n"
      << "  xkb_compatibility \"tavrel\" { include \"complete\" };\n"
      << "  xkb_symbols \"tavrel\" {\n"
      << symbols.str() << "  };\n};\n";
  return out.str();
}

std::uint32_t KeysymOfChar(char ch, bool capital) {
  if (ch >= 'a' && ch <= 'z') return (capital ? XKB_KEY_A : XKB_KEY_a) + static_cast<std::uint32_t>(ch - 'a');
  if (ch >= '0' && ch <= '9') return XKB_KEY_0 + static_cast<std::uint32_t>(ch - '0');
  switch (ch) {
    case ' ': return XKB_KEY_space;
    case '\b': return XKB_KEY_BackSpace;
    case '\t': return XKB_KEY_Tab;
    case '\r': return XKB_KEY_Return;
    // A plain period: the keypad's own key types Delete with Num Lock off.
    case '.': return XKB_KEY_period;
    default: return 0;
  }
}

std::uint32_t KeysymStream::KeysymOf(const InputRecord& r) {
  if (r.type != InputRecord::Type::Keyboard) return 0;
  if (r.character != 0) return xkb_utf32_to_keysym(r.character);
  const KeyMeaning m = MeaningOf(r.keyCode);
  if (m.kind == KeyMeaning::Kind::Shift) m_shift = !r.keyUp;
  if (m.kind != KeyMeaning::Kind::Char) return 0;
  if (!r.keyUp) return m_down[r.keyCode] = KeysymOfChar(m.ch, m_shift);
  const auto down = m_down.find(r.keyCode);
  if (down == m_down.end()) return KeysymOfChar(m.ch, m_shift);
  const std::uint32_t keysym = down->second;
  m_down.erase(down);
  return keysym;
}

std::vector<std::uint32_t> KeysymStream::AllKeysyms() {
  std::vector<std::uint32_t> all;
  for (std::uint16_t code = 0; code <= 0xFF; ++code) {
    const KeyMeaning m = MeaningOf(code);
    if (m.kind != KeyMeaning::Kind::Char) continue;
    all.push_back(KeysymOfChar(m.ch, false));
    if (m.ch >= 'a' && m.ch <= 'z') all.push_back(KeysymOfChar(m.ch, true));
  }
  return all;
}

void SystemLayout(const std::string& defaultKeyboardFile, std::string& layout,
                  std::string& variant) {
  layout = "us";
  variant.clear();
  std::ifstream in(defaultKeyboardFile);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Unquoted(line.substr(0, eq));
    const std::string value = Unquoted(line.substr(eq + 1));
    if (key == "XKBLAYOUT" && !value.empty()) layout = value;
    if (key == "XKBVARIANT") variant = value;
  }
}

}  // namespace tavrel
