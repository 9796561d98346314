// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focus_keeper.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/sway_focus.h"

namespace tavrel {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return screen ? screen->root : xcb_window_t{XCB_NONE};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The windows of a window-valued property of the root; empty without one.
std::vector<xcb_window_t> RootWindows(xcb_connection_t* c, const char* property) {
  std::vector<xcb_window_t> out;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, Root(c), Atom(c, property), XCB_ATOM_WINDOW, 0, 4096), nullptr);
  if (reply && reply->format == 32) {
    const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    out.assign(w, w + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return out;
}

bool IsOurs(xcb_window_t w) {
  if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->internalWinId() == w) return true;
  }
  return false;
}

// Whether the user's typing would rightly go to `w`: an application's
// window, not ours, not the root, and (under a manager) one it manages
// rather than a frame or its own window.
bool IsUserWindow(xcb_connection_t* c, xcb_window_t w) {
  if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT || w == Root(c) || IsOurs(w)) return false;
  if (RootWindows(c, "_NET_SUPPORTING_WM_CHECK").empty()) return true;
  const std::vector<xcb_window_t> clients = RootWindows(c, "_NET_CLIENT_LIST");
  return std::find(clients.begin(), clients.end(), w) != clients.end();
}

// The window the user was writing in when one of our boxes last opened:
// a box that opens right after another finds the keyboard nowhere yet.
xcb_window_t s_userWindow = XCB_NONE;

// The X window that has the keyboard now; 0 without X.
xcb_window_t FocusedWindow() {
  xcb_connection_t* c = Connection();
  if (!c) return 0;
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  if (!reply) return 0;
  const xcb_window_t w = reply->focus;
  std::free(reply);
  return w;
}

}  // namespace

FocusKeeper::FocusKeeper() : m_window(XCB_NONE) {
  if (SwayFocus* sway = SwayFocus::Instance()) sway->Suspend();
  xcb_connection_t* c = Connection();
  if (!c) return;
  if (const xcb_window_t now = FocusedWindow(); IsUserWindow(c, now)) s_userWindow = now;
  m_window = s_userWindow;
}

FocusKeeper::~FocusKeeper() {
  // On sway the user's window may be a Wayland one, which X cannot name.
  if (SwayFocus* sway = SwayFocus::Instance()) {
    sway->Resume();
    return;
  }
  xcb_connection_t* c = Connection();
  if (!c || m_window == XCB_NONE) return;
  // Never take the keyboard from an application the user has gone to
  // meanwhile.
  if (IsUserWindow(c, FocusedWindow())) return;
  if (!RootWindows(c, "_NET_SUPPORTING_WM_CHECK").empty()) {
    // Asked of the manager, after the box's unmapping on this same
    // connection, so that its own choice of focus cannot come after ours.
    // Source 2: on the user's behalf, which no focus-stealing rule refuses.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = m_window;
    e.type = Atom(c, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 2;
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return;
  }
  // Checked: the window may be gone by now, which is no error of ours.
  std::free(xcb_request_check(
      c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, m_window, XCB_CURRENT_TIME)));
}

}  // namespace tavrel
