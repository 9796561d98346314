// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace tavrel {
namespace {

// Whether Qt shows the window through X11, as unless told otherwise.
bool OnX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !platform || !*platform || std::string_view(platform).starts_with("xcb");
}

}  // namespace

bool DisplayReachable(std::string& why) {
  if (!OnX11()) return true;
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

void RaiseWithoutFocus(unsigned long window) {
  if (!OnX11()) return;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  // A window manager takes a raise that an application asks for only with
  // the focus, which ours never has; it takes a pager's. The request is
  // the user's own here, made by starting the program again.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, "_NET_RESTACK_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;  // from a pager
  e.xclient.data.l[1] = 0;  // no sibling
  e.xclient.data.l[2] = Above;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XCloseDisplay(display);
}

}  // namespace tavrel
