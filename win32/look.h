// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every box of ours as View has it, not only the square: its text, its
// size and each control's place grown by the View size, and high
// contrast's light text on black. The main window sets the look.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tavrel {

void SetBoxLook(std::int32_t sizePercent, bool highContrast);
// The View size the windows drawn by us (the chart) follow.
std::int32_t BoxLookPercent();

// Once, as the box is made (WM_INITDIALOG). The system's message boxes lay
// their controls out anew, and are left as the system makes them.
void DressBox(HWND box);

}  // namespace tavrel
