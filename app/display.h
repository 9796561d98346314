// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tavrel {

// Whether the window can open: an X display is reachable, or Qt was told
// to use another platform. Qt ends the process when it cannot reach its
// display, so this is asked first. False, with `why` saying what failed.
bool DisplayReachable(std::string& why);

// Asks the window manager to put the top-level X window `window` above the
// others, without giving it the keyboard. Nothing on another platform.
void RaiseWithoutFocus(unsigned long window);

}  // namespace tavrel
