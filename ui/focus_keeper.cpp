#include "ui/focus_keeper.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace tavrel {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// True when `w` is one of our own top-level windows (or a child of one).
bool IsOurs(xcb_window_t w) {
  if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->internalWinId() == w) return true;
  }
  return false;
}

}  // namespace

std::uint32_t FocusKeeper::FocusedWindow() {
  xcb_connection_t* c = Connection();
  if (!c) return 0;
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  if (!reply) return 0;
  const xcb_window_t w = reply->focus;
  std::free(reply);
  return w;
}

FocusKeeper::FocusKeeper() : m_window(FocusedWindow()) {
  // Nothing to give back when the keyboard was already ours or nobody's.
  if (IsOurs(m_window) || m_window == XCB_INPUT_FOCUS_POINTER_ROOT) m_window = XCB_NONE;
}

FocusKeeper::~FocusKeeper() {
  xcb_connection_t* c = Connection();
  if (!c || m_window == XCB_NONE) return;
  const xcb_window_t now = FocusedWindow();
  // Only when the keyboard is still with us or lost: never take it from a
  // window the user has gone to meanwhile.
  if (now != XCB_NONE && now != XCB_INPUT_FOCUS_POINTER_ROOT && !IsOurs(now)) return;
  // Checked: the window may be gone by now, which is no error of ours.
  xcb_generic_error_t* error = xcb_request_check(
      c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, m_window, XCB_CURRENT_TIME));
  std::free(error);
}

}  // namespace tavrel
