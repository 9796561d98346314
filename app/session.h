// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What kind of desktop session the program runs in.
#pragma once

#include <cstdlib>
#include <string_view>

namespace tavrel {

// Wayland when the session says so, or a compositor is there to talk to:
// DISPLAY may then reach only Xwayland, and XTest only X11 applications.
inline bool IsWaylandSession() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  const char* type = std::getenv("XDG_SESSION_TYPE");
  return (display && *display) || (type && std::string_view(type) == "wayland");
}

}  // namespace tavrel
