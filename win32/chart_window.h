// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gesture chart in a window of its own beside the square, drawn with
// GDI. Like the main window it never takes the keyboard, so it can stay
// open while the user writes. It scrolls, and lays the chart out in as many
// columns as fit its width.
#pragma once

#include <windows.h>

#include "language/language.h"

namespace tavrel {

class Alphabet;

class CChartWindow {
 public:
  static constexpr const char* kCaption = TAVREL_TR_NOOP("Boxes", "Tavrel - Gesture Chart");
  // Shows the owner's chart window, made beside it the first time, and
  // brings it to the front later. Nullptr if it cannot be made.
  // The chart is of `table`, which must outlive the window or the next call.
  static HWND ShowBeside(HWND owner, HWND existing, const Alphabet& table);
  static void SetTable(HWND window, const Alphabet& table);
  // Drawn again at the View size the boxes have now, in the columns that
  // then fit.
  static void FollowLook(HWND window);
  // The columns the chart is laid out in now, and its height drawn.
  static int Columns(HWND window);
  static int Height(HWND window);
};

}  // namespace tavrel
