// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/kwin/kwin_sink.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"
#include "output/sinks/wayland/wayland_connection.h"

namespace tavrel {

std::unique_ptr<KwinSink> KwinSink::Open(WaylandConnection& wayland, std::string& error) {
  if (!wayland.Offers(org_kde_kwin_fake_input_interface.name)) {
    error = std::string("the compositor offers no ") + org_kde_kwin_fake_input_interface.name;
    // kwin offers it only to programs that an installed desktop file names.
    if (wayland.Offers("org_kde_plasma_shell") || wayland.Offers("org_kde_kwin_server_decoration_manager")) {
      error += " to this program: KDE Plasma offers it only to a program whose installed desktop "
               "file names its path in Exec= and carries " + std::string(kDesktopKey) +
               " (the package installs one for /usr/bin/tavrel)";
    }
    return nullptr;
  }
  std::string keymapError;
  if (!wayland.SeatKeymap(keymapError)) {
    error = "cannot learn the keyboard layout from the compositor: " + keymapError;
    return nullptr;
  }
  // Version 4 is the first with keys.
  auto* input = static_cast<org_kde_kwin_fake_input*>(
      wayland.Bind(&org_kde_kwin_fake_input_interface, 4));
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(input)) < 4) {
    org_kde_kwin_fake_input_destroy(input);
    error = "the compositor's fake input is too old to type (version 4, KDE Plasma 5.22, needed)";
    return nullptr;
  }
  org_kde_kwin_fake_input_authenticate(input, "Rondel Tavrel",
                                       "Types and moves the pointer for a joystick user");
  if (!wayland.Roundtrip()) {
    error = "the compositor closed the connection when asked for fake input";
    return nullptr;
  }
  return std::unique_ptr<KwinSink>(new KwinSink(wayland, input));
}

KwinSink::~KwinSink() {
  org_kde_kwin_fake_input_destroy(m_input);
  m_wayland.Roundtrip();
}

void KwinSink::Key(std::uint32_t key, bool down) {
  org_kde_kwin_fake_input_keyboard_key(m_input, key,
                                       down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                            : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void KwinSink::Send(const InputRecord& r) {
  // The layout may have changed since the last record.
  m_wayland.Pump();
  if (r.type == InputRecord::Type::Keyboard) {
    const std::uint32_t keysym = m_stream.KeysymOf(r);
    const bool typed = keysym && m_wayland.PressInSeatKeymap(keysym, !r.keyUp, [this](std::uint32_t key, bool down) {
      Key(key, down);
    });
    if (!typed) {
      if (r.character != 0 && !r.keyUp) m_untyped.Untyped(r.character);
      return;
    }
  } else if (r.action == MouseAction::Move) {
    if (!r.dx && !r.dy) return;
    org_kde_kwin_fake_input_pointer_motion(m_input, wl_fixed_from_int(r.dx), wl_fixed_from_int(r.dy));
  } else {
    org_kde_kwin_fake_input_button(m_input, BTN_LEFT,
                                   r.action == MouseAction::LeftDown
                                       ? WL_POINTER_BUTTON_STATE_PRESSED
                                       : WL_POINTER_BUTTON_STATE_RELEASED);
  }
  m_wayland.Pump();
}

}  // namespace tavrel
