// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <fstream>
#include <string>

#include "output/sinks/keymap/keymap.h"

namespace tavrel {

// Checks the way between characters and keys in both directions. A keymap, made from layout names
// or from text, is asked which key and modifiers type a keysym, and a stream turns key records
// back into keysyms while it keeps track of Shift. The generated keymap must give each keysym a
// key without modifiers, and the system's layout is read from a configuration file. This printer
// stands outside the unnamed namespace so that GoogleTest finds it and failed comparisons show key
// codes instead of raw bytes.
void PrintTo(const KeyStroke& k, std::ostream* o) {
  *o << "key " << k.key << " with";
  for (const std::uint32_t m : k.modifiers) *o << " " << m;
}

namespace {

// Meant for layouts the installed xkb data has. On failure the test is marked failed with the
// reason, and null is returned.
std::unique_ptr<Keymap> Layout(const char* layout, const char* variant = "") {
  std::string error;
  auto k = Keymap::FromNames(layout, variant, error);
  EXPECT_NE(k, nullptr) << error;
  return k;
}

TEST(Keymap, FindsTheKeyWithTheFewestModifiers) {
  struct Row {
    const char* layout;
    std::uint32_t keysym;
    KeyStroke stroke;
  } rows[] = {
      {"us", XKB_KEY_a, {KEY_A, {}}},
      {"us", XKB_KEY_A, {KEY_A, {KEY_LEFTSHIFT}}},
      // The plain period, not the keypad's.
      {"us", XKB_KEY_period, {KEY_DOT, {}}},
      {"de", XKB_KEY_at, {KEY_Q, {KEY_RIGHTALT}}},
      {"de", XKB_KEY_EuroSign, {KEY_E, {KEY_RIGHTALT}}},
      {"fr", XKB_KEY_eacute, {KEY_2, {}}},
      {"fr", XKB_KEY_2, {KEY_2, {KEY_LEFTSHIFT}}},
  };
  for (const Row& r : rows) {
    const auto found = Layout(r.layout)->Find(r.keysym);
    ASSERT_TRUE(found.has_value()) << r.layout << " " << r.keysym;
    EXPECT_EQ(*found, r.stroke) << r.layout << " " << r.keysym;
  }
  // A character the layout cannot type gives an empty result, not a near match.
  EXPECT_FALSE(Layout("us")->Find(XKB_KEY_eacute).has_value());
}

TEST(Keymap, UnknownLayoutSaysWhereTheNamesAre) {
  std::string error;
  EXPECT_EQ(Keymap::FromNames("xx", "", error), nullptr);
  EXPECT_EQ(error, "unknown keyboard layout 'xx' (the layouts and variants are listed in "
                   "/usr/share/X11/xkb/rules/evdev.lst)");
  // Text that does not parse gives null as well; its message is not compared.
  EXPECT_EQ(Keymap::FromString("not a keymap", error), nullptr);
}

TEST(Keymap, OwnKeymapGivesEveryKeysymAKeyOfItsOwn) {
  std::vector<std::uint32_t> keysyms = KeysymStream::AllKeysyms();
  keysyms.push_back(XKB_KEY_eacute);
  keysyms.push_back(XKB_KEY_EuroSign);
  std::string error;
  const auto own = Keymap::FromString(OwnKeymap(keysyms), error);
  ASSERT_NE(own, nullptr) << error;
  // Keys are handed out in list order, so the keysym at index i must be on the first key plus i.
  for (std::size_t i = 0; i < keysyms.size(); ++i) {
    const auto found = own->Find(keysyms[i]);
    ASSERT_TRUE(found.has_value()) << keysyms[i];
    // One level: capitals need no Shift.
    EXPECT_EQ(*found, (KeyStroke{OwnKeymapFirstKey() + static_cast<std::uint32_t>(i), {}}))
        << keysyms[i];
  }
}

TEST(KeysymStream, ShiftIsStateAndAKeyUpMatchesItsDown) {
  // One stream serves all the checks, so their order matters: each depends on the Shift state and
  // the held keys left by the one before. A result of 0 means that the record types nothing, as
  // for Shift itself, an unmapped code or a mouse action.
  KeysymStream s;
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x10, false)), 0u);
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x48, false)), std::uint32_t{XKB_KEY_H});
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x10, true)), 0u);
  // Shift went up between the down and the up: the up still releases H.
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x48, true)), std::uint32_t{XKB_KEY_H});
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x48, false)), std::uint32_t{XKB_KEY_h});
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x6E, false)), std::uint32_t{XKB_KEY_period});
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(0x0D, false)), std::uint32_t{XKB_KEY_Return});
  EXPECT_EQ(s.KeysymOf(InputRecord::Key(5, false)), 0u);
  EXPECT_EQ(s.KeysymOf(InputRecord::Mouse(MouseAction::LeftDown)), 0u);
}

TEST(SystemLayout, ReadsTheFirstLayoutOfDefaultKeyboard) {
  struct Row {
    const char* file;
    const char* layout;
    const char* variant;
  } rows[] = {
      {"XKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\nXKBVARIANT=\"nodeadkeys\"\n", "de", "nodeadkeys"},
      {"XKBLAYOUT=fr,us\nXKBVARIANT=,dvorak\n", "fr", ""},
      {"# nothing set\n", "us", ""},
  };
  const std::string path = testing::TempDir() + "keyboard";
  for (const Row& r : rows) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read. Opening it again for the next row empties it first.
    std::ofstream(path) << r.file;
    std::string layout, variant;
    // Layouts and variants are paired by position. With "fr,us" and ",dvorak" the first variant is
    // empty, so dvorak belongs to us and must not be applied to fr.
    SystemLayout(path, layout, variant);
    EXPECT_EQ(layout, r.layout) << r.file;
    EXPECT_EQ(variant, r.variant) << r.file;
  }
  std::string layout, variant;
  // A missing file falls back to us, just like a file that sets no layout.
  SystemLayout("/nonexistent/keyboard", layout, variant);
  EXPECT_EQ(layout, "us");
}

}  // namespace
}  // namespace tavrel
