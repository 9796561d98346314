// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace tavrel {

bool DisplayReachable(std::string& why) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return true;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    why = "no display to open the window on (DISPLAY is not set)";
    return false;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    why = std::string("cannot open the X display '") + name + "'";
    return false;
  }
  XCloseDisplay(display);
  return true;
}

}  // namespace tavrel
