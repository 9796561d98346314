// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menus at the View size: the system draws menus at its
// own size only, so away from 100 %, and in high contrast, every item is
// drawn here (owner-drawn), grown, or light on black. Otherwise they are
// the system's own again, exactly as before.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

class MenuLook {
 public:
  MenuLook() = default;
  ~MenuLook();
  MenuLook(const MenuLook&) = delete;
  MenuLook& operator=(const MenuLook&) = delete;

  // Every item of `bar` and of its popups, at `percent`.
  void Apply(HMENU bar, std::int32_t percent, bool highContrast);
  // The text of command `id` in `menu`, drawn here or not.
  std::string Text(HMENU menu, UINT id) const;
  void SetText(HMENU menu, UINT id, const std::string& text);
  // The items drawn here are of a menu that is gone.
  void Forget() { m_items.clear(); }
  // WM_MEASUREITEM and WM_DRAWITEM of a menu item: false when not ours.
  bool Measure(MEASUREITEMSTRUCT& item) const;
  bool Draw(const DRAWITEMSTRUCT& item) const;

 private:
  struct Item {
    std::string text;
    bool bar = false;    // a title on the menu bar
    bool radio = false;  // marked with a dot, not a check
  };
  void Convert(HMENU menu, bool bar);
  const Item* Of(ULONG_PTR data) const;
  HFONT Font() const;

  std::int32_t m_percent = 100;
  bool m_contrast = false;
  std::vector<Item> m_items;  // an owner-drawn item's data is its index + 1
  mutable HFONT m_font = nullptr;
};

}  // namespace tavrel
