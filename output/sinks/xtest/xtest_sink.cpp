// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/xtest/xtest_sink.h"

#include <poll.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "output/key_meaning.h"

namespace tavrel {
namespace {

KeySym KeysymFor(std::uint16_t code) {
  const KeyMeaning m = MeaningOf(code);
  if (m.kind == KeyMeaning::Kind::Shift) return XK_Shift_L;
  if (m.kind != KeyMeaning::Kind::Char) return NoSymbol;
  if (m.ch >= 'a' && m.ch <= 'z') return XK_a + (m.ch - 'a');
  if (m.ch >= '0' && m.ch <= '9') return XK_0 + (m.ch - '0');
  switch (m.ch) {
    case ' ': return XK_space;
    case '\b': return XK_BackSpace;
    case '\t': return XK_Tab;
    case '\r': return XK_Return;
    // A plain period: the keypad's own key types Delete with Num Lock off.
    case '.': return XK_period;
    default: return NoSymbol;
  }
}

// X11's keysym of a character: Latin-1's are their own code, every other
// one the Unicode keysym that X clients turn back into it.
KeySym KeysymOfCharacter(char32_t c) {
  if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<KeySym>(c);
  return static_cast<KeySym>(0x01000000u | c);
}

// Xlib would end the program when the X server goes, saying little: the
// sink's failure says it as the other routes do, and the program decides.
int OnConnectionLost(Display*) { return 0; }

}  // namespace

std::unique_ptr<XTestSink> XTestSink::Open(const char* display, std::string& error) {
  const char* name = display ? display : std::getenv("DISPLAY");
  if (!name || !*name) {
    error = "no X display: DISPLAY is not set (run inside an X session, set DISPLAY, or use "
            "--output uinput)";
    return nullptr;
  }
  Display* d = XOpenDisplay(name);
  if (!d) {
    error = std::string("cannot open the X display DISPLAY=") + name +
            " (is the X server running, and may this user connect to it?)";
    return nullptr;
  }
  int event = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event, &err, &major, &minor)) {
    XCloseDisplay(d);
    error = std::string("the X display ") + name + " has no XTest extension, which typing needs";
    return nullptr;
  }
  XSetIOErrorHandler(OnConnectionLost);
  // Our events must go through even while another client grabs the server.
  XTestGrabControl(d, True);
  // Xlib sets up its keyboard extension, and asks for keymap change
  // notices, on the first lookup: do it now, not at the first key.
  XkbKeycodeToKeysym(d, XKeysymToKeycode(d, XK_a), 0, 0);
  auto sink = std::unique_ptr<XTestSink>(new XTestSink(d));
  // Xlib's calls on a broken connection return at once from here on.
  XSetIOErrorExitHandler(
      d, [](Display*, void* self) { static_cast<XTestSink*>(self)->m_lost = true; }, sink.get());
  // The keyboard group decides which keysyms a keycode gives. Asking for it
  // before every key would cost a round trip each time; instead it is read
  // once and then followed through the server's notices of group changes.
  int opcode = 0, xkbError = 0, xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
  if (XkbQueryExtension(d, &opcode, &sink->m_xkbEvent, &xkbError, &xkbMajor, &xkbMinor)) {
    XkbSelectEventDetails(d, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
  } else {
    sink->m_xkbEvent = -1;
  }
  XkbStateRec state{};
  XkbGetState(d, XkbUseCoreKbd, &state);
  sink->m_group = state.group;
  XSync(d, False);
  return sink;
}

XTestSink::~XTestSink() {
  for (const Spare& spare : m_spares) {
    if (spare.keysym == NoSymbol) continue;
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(m_display, static_cast<int>(spare.keycode), 2, none, 1);
  }
  XCloseDisplay(m_display);
}

std::string XTestSink::Failure() {
  // A server that went is seen only when its socket is read: it is
  // readable then, and a look costs no round trip.
  pollfd p{ConnectionNumber(m_display), POLLIN, 0};
  if (!m_lost && poll(&p, 1, 0) > 0) XPending(m_display);
  return m_lost ? "the X server closed the connection" : "";
}

void XTestSink::FindSpareKeycodes() {
  int minCode = 0, maxCode = 0, perCode = 0;
  XDisplayKeycodes(m_display, &minCode, &maxCode);
  KeySym* map = XGetKeyboardMapping(m_display, static_cast<KeyCode>(minCode),
                                    maxCode - minCode + 1, &perCode);
  if (!map) return;
  // From the top: high keycodes are the ones real keyboards leave unused.
  for (int code = maxCode; code >= minCode && m_spares.size() < kMaxSpares; --code) {
    bool empty = true;
    for (int i = 0; i < perCode && empty; ++i) empty = map[(code - minCode) * perCode + i] == NoSymbol;
    if (empty) m_spares.push_back({static_cast<unsigned>(code), NoSymbol});
  }
  XFree(map);
}

unsigned XTestSink::SpareKeycodeFor(unsigned long keysym) {
  if (!m_sparesFound) {
    FindSpareKeycodes();
    m_sparesFound = true;
  }
  for (const Spare& spare : m_spares) {
    if (spare.keysym == keysym) return spare.keycode;
  }
  if (m_spares.empty()) return 0;
  // Each keysym keeps its keycode while others come and go, in turn: every
  // remap makes every client read the keymap again, and a client still
  // behind on the last key would read the new binding for it.
  Spare& spare = m_spares[m_nextSpare];
  m_nextSpare = (m_nextSpare + 1) % m_spares.size();
  // A client that has looked up no key yet is not told of keymap changes,
  // and would look ours up in the keymap it started with (xterm loses the
  // character): a Shift tap first makes the focused client set up its
  // lookups, and the pauses let it take in the tap and then the change.
  if (!m_shiftHeld) {
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(kRemapSettle);
  }
  KeySym both[2] = {keysym, keysym};
  XChangeKeyboardMapping(m_display, static_cast<int>(spare.keycode), 2, both, 1);
  XSync(m_display, False);
  std::this_thread::sleep_for(kRemapSettle);
  spare.keysym = keysym;
  return spare.keycode;
}

void XTestSink::RefreshKeymap() {
  // Every client is told of keymap changes (a layout switch, our own spare
  // binding); Xlib's cached map is stale until the notice is read.
  while (XPending(m_display) > 0) {
    XEvent e;
    XNextEvent(m_display, &e);
    if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
    if (m_xkbEvent >= 0 && e.type == m_xkbEvent) {
      const auto& xkb = reinterpret_cast<const XkbEvent&>(e);
      if (xkb.any.xkb_type == XkbStateNotify) m_group = xkb.state.group;
    }
  }
}

bool XTestSink::SendKey(unsigned long keysym, bool up) {
  RefreshKeymap();
  KeyCode code = XKeysymToKeycode(m_display, keysym);
  bool needsShift = false;
  if (code != 0 && keysym != XK_Shift_L) {
    // XKeysymToKeycode does not say which level holds the keysym.
    const auto group = static_cast<unsigned>(m_group);
    const bool level0 = XkbKeycodeToKeysym(m_display, code, group, 0) == keysym;
    needsShift = !level0 && XkbKeycodeToKeysym(m_display, code, group, 1) == keysym;
    // Behind AltGr, or in another group: a spare keycode types it plainly.
    if (!level0 && !needsShift) code = 0;
  }
  if (code == 0) {
    // Missing from the keymap: typed through a spare keycode bound to it.
    const unsigned spare = SpareKeycodeFor(keysym);
    if (!spare) return false;
    code = static_cast<KeyCode>(spare);
  }
  if (!up && needsShift && !m_shiftHeld) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XK_Shift_L), True, CurrentTime);
    m_shiftAdded = true;
  }
  XTestFakeKeyEvent(m_display, code, up ? False : True, CurrentTime);
  if (!up && m_shiftAdded) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XK_Shift_L), False, CurrentTime);
    m_shiftAdded = false;
  }
  return true;
}

void XTestSink::Send(const InputRecord& r) {
  if (r.type == InputRecord::Type::Keyboard) {
    const KeySym keysym = r.character ? KeysymOfCharacter(r.character) : KeysymFor(r.keyCode);
    if (keysym == NoSymbol) return;
    if (keysym == XK_Shift_L) m_shiftHeld = !r.keyUp;
    if (!SendKey(keysym, r.keyUp) && r.character != 0 && !r.keyUp) m_untyped.Untyped(r.character);
  } else if (r.action == MouseAction::Move) {
    // To an absolute position: relative motion would go through pointer
    // acceleration, and the pointer must move by exactly dx, dy.
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &winX,
                  &winY, &mask);
    int screen = DefaultScreen(m_display);
    for (int s = 0; s < ScreenCount(m_display); ++s) {
      if (RootWindow(m_display, s) == root) screen = s;
    }
    const long x = static_cast<long>(rootX) + r.dx, y = static_cast<long>(rootY) + r.dy;
    XTestFakeMotionEvent(m_display, screen, static_cast<int>(std::clamp(x, -32768L, 32767L)),
                         static_cast<int>(std::clamp(y, -32768L, 32767L)), CurrentTime);
  } else {
    XTestFakeButtonEvent(m_display, Button1, r.action == MouseAction::LeftDown ? True : False,
                         CurrentTime);
  }
  XFlush(m_display);
}

}  // namespace tavrel
