// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X client that holds the input focus and logs what reaches it, one
// line per event, for the XTest end-to-end test:
//   key KEYSYM HEX      (HEX: the bytes XLookupString gives, "-" for none)
//   button N ROOT_X ROOT_Y
//   focus-out, focus-in      (the keyboard went to another window, or came back)
// It prints "ready" once it has the focus, and runs until killed. With
// --managed its window is an ordinary one that the window manager manages,
// as a user's application is; otherwise it is placed at (0, 0) by itself. A grab,
// such as an open menu's, is not a change of focus.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <cstdio>
#include <string>

// A focus request can race with the manager mapping our frame; such an
// error must not end the receiver.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int main(int argc, char** argv) {
  const bool managed = argc > 1 && std::string(argv[1]) == "--managed";
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "receiver: cannot open the display\n");
    return 1;
  }
  // Xlib sets up its keyboard extension on the first lookup and only then
  // asks to be told of keymap changes; do it now, so that no change made
  // after "ready" can go unseen.
  XKeyEvent probe{};
  probe.type = KeyPress;
  probe.display = d;
  probe.keycode = XKeysymToKeycode(d, XK_a);
  char unused[8];
  XLookupString(&probe, unused, sizeof unused, nullptr, nullptr);
  XSync(d, False);
  XSetErrorHandler(IgnoreError);
  const int screen = DefaultScreen(d);
  XSetWindowAttributes attrs{};
  attrs.override_redirect = managed ? False : True;  // placed exactly where asked
  attrs.event_mask =
      KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;
  const Window w = XCreateWindow(d, RootWindow(d, screen), 0, 0, 400, 400, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask,
                                 &attrs);
  XStoreName(d, w, "receiver");
  if (managed) {
    // Where it asks to be, out of the way of the window under test.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = 0;
    hints.y = 0;
    hints.width = hints.height = 400;
    XSetWMNormalHints(d, w, &hints);
  }
  XMapRaised(d, w);
  bool ready = false;
  for (;;) {
    // A managed window is viewable only once the manager has mapped its
    // frame, which a busy machine may take a while to do: until the focus
    // has come, ask for it again every 100 ms.
    if (!ready && managed && XPending(d) == 0) {
      pollfd p{ConnectionNumber(d), POLLIN, 0};
      if (poll(&p, 1, 100) == 0) {
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XFlush(d);
        continue;
      }
    }
    XEvent e;
    XNextEvent(d, &e);
    switch (e.type) {
      case MapNotify:
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        break;
      case FocusIn:
        if (!ready) {
          ready = true;
          std::printf("ready\n");
          std::fflush(stdout);
        } else if (e.xfocus.mode == NotifyNormal && e.xfocus.detail != NotifyPointer) {
          std::printf("focus-in\n");
          std::fflush(stdout);
        }
        break;
      case FocusOut:
        if (ready && e.xfocus.mode == NotifyNormal && e.xfocus.detail != NotifyPointer) {
          std::printf("focus-out\n");
          std::fflush(stdout);
        }
        break;
      case MappingNotify:
        XRefreshKeyboardMapping(&e.xmapping);
        break;
      case KeyPress: {
        char buf[16];
        KeySym ks = NoSymbol;
        const int n = XLookupString(&e.xkey, buf, sizeof buf, &ks, nullptr);
        const char* name = XKeysymToString(ks);
        std::printf("key %s ", name ? name : "NoSymbol");
        if (n == 0) std::printf("-");
        for (int i = 0; i < n; ++i) std::printf("%02x", static_cast<unsigned char>(buf[i]));
        std::printf("\n");
        std::fflush(stdout);
        break;
      }
      case ButtonPress:
        std::printf("button %u %d %d\n", e.xbutton.button, e.xbutton.x_root, e.xbutton.y_root);
        std::fflush(stdout);
        break;
      default:
        break;
    }
  }
}
