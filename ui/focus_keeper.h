// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the keyboard with the user's application across one of our boxes.
// A box that needs typing takes the keyboard while it is open; when it
// closes, the window manager may hand the keyboard to any window, ours
// included. The keeper notes which window had it when the box opened and
// gives it back when the box has closed.
#pragma once

#include <QWidget>
#include <cstdint>

namespace tavrel {

// A top-level window of ours that stays open while the user writes into
// another application: a title bar with minimise and close, and never the
// keyboard focus, also when shown or clicked.
inline constexpr Qt::WindowFlags kNoFocusWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus;
inline void NeverTakeFocus(QWidget& window) {
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.setFocusPolicy(Qt::NoFocus);
}

class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  std::uint32_t m_window;
};

}  // namespace tavrel
