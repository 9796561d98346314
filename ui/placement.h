// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrel {

// Puts a top-level window's client area in the middle of the primary
// screen's work area. Before the window is first shown the manager's frame
// is not known; it goes around the client area.
void CentreOnScreen(QWidget& window);

// Puts a box's client area centred over its owner's, kept within the work
// area of the owner's screen.
void CentreOver(QWidget& box, const QWidget& owner);

// Puts a window beside its owner and the owner's other windows that are
// open: to the right, else to the left, made narrower (down to `minWidth`)
// where that lets it fit there; over them only when neither side has room
// for that. Never larger than the work area.
void PlaceBeside(QWidget& window, const QWidget& owner, int minWidth);

}  // namespace tavrel
