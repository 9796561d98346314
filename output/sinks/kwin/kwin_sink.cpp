// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/kwin/kwin_sink.h"

#include <linux/input-event-codes.h>
#include <systemd/sd-bus.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"
#include "output/sinks/wayland/wayland_connection.h"

namespace tavrel {

namespace {

constexpr const char* kLayouts = "org.kde.keyboard";
constexpr const char* kLayoutsPath = "/Layouts";
constexpr const char* kLayoutsInterface = "org.kde.KeyboardLayouts";

wl_proxy* AsProxy(org_kde_kwin_fake_input* input) { return reinterpret_cast<wl_proxy*>(input); }

// Version 5 brought a destroy request: sent to an object bound at 4, kwin
// ends the connection for a protocol error. Before it, the object is only
// forgotten. The protocol file of an older system has no such request.
void Release(org_kde_kwin_fake_input* input) {
#ifdef ORG_KDE_KWIN_FAKE_INPUT_DESTROY_SINCE_VERSION
  if (wl_proxy_get_version(AsProxy(input)) >= ORG_KDE_KWIN_FAKE_INPUT_DESTROY_SINCE_VERSION) {
    org_kde_kwin_fake_input_destroy(input);
    return;
  }
#endif
  wl_proxy_destroy(AsProxy(input));
}

}  // namespace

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
  // The newest version both sides know; 4 is the first with keys.
  auto* input = static_cast<org_kde_kwin_fake_input*>(
      wayland.Bind(&org_kde_kwin_fake_input_interface,
                   static_cast<std::uint32_t>(org_kde_kwin_fake_input_interface.version)));
  if (wl_proxy_get_version(AsProxy(input)) < 4) {
    Release(input);
    error = "the compositor's fake input is too old to type (version 4, KDE Plasma 5.22, needed)";
    return nullptr;
  }
  org_kde_kwin_fake_input_authenticate(input, "Rondel Tavrel",
                                       "Types and moves the pointer for a joystick user");
  if (!wayland.Roundtrip()) {
    error = "the compositor closed the connection when asked for fake input";
    return nullptr;
  }
  std::unique_ptr<KwinSink> sink(new KwinSink(wayland, input));
  sink->FollowLayout();
  return sink;
}

std::string KwinSink::Detail() const {
  return "fake input version " + std::to_string(wl_proxy_get_version(AsProxy(m_input)));
}

KwinSink::~KwinSink() {
  Release(m_input);
  if (m_wayland.Failure().empty()) m_wayland.Roundtrip();
  sd_bus_slot_unref(m_layoutChanged);
  if (m_bus) sd_bus_flush_close_unref(m_bus);
}

void KwinSink::FollowLayout() {
  // kwin tells the layout in use only to the window with the focus, and a
  // key code of another layout types another character ("z" for "y"). It
  // offers the service only while the user has more than one layout.
  if (sd_bus_open_user(&m_bus) < 0) {
    m_bus = nullptr;
    return;
  }
  sd_bus_set_method_call_timeout(m_bus, 500 * 1000);
  // Any peer may send the signal; it only makes us ask kwin itself again.
  sd_bus_match_signal(
      m_bus, &m_layoutChanged, nullptr, kLayoutsPath, kLayoutsInterface, "layoutChanged",
      [](sd_bus_message*, void* self, sd_bus_error*) {
        static_cast<KwinSink*>(self)->m_layoutMoved = true;
        return 0;
      },
      this);
  AskLayout();
}

void KwinSink::AskLayout() {
  sd_bus_message *call = nullptr, *reply = nullptr;
  std::uint32_t layout = 0;
  // Only kwin answers: nothing is started to answer instead.
  if (sd_bus_message_new_method_call(m_bus, &call, kLayouts, kLayoutsPath, kLayoutsInterface, "getLayout") >= 0 &&
      sd_bus_message_set_auto_start(call, 0) >= 0 && sd_bus_call(m_bus, call, 0, nullptr, &reply) >= 0 &&
      sd_bus_message_read(reply, "u", &layout) >= 0) {
    m_layout = layout;
  }
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
}

void KwinSink::Key(std::uint32_t key, bool down) {
  org_kde_kwin_fake_input_keyboard_key(m_input, key,
                                       down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                            : WL_KEYBOARD_KEY_STATE_RELEASED);
}

void KwinSink::Send(const InputRecord& r) {
  // The keymap or the layout in use may have changed since the last record.
  m_wayland.Pump();
  if (m_bus) {
    while (sd_bus_process(m_bus, nullptr) > 0) {
    }
    // A key goes up in the layout it went down in, or another key would.
    if (m_layoutMoved && !(r.type == InputRecord::Type::Keyboard && r.keyUp)) {
      m_layoutMoved = false;
      AskLayout();
    }
  }
  if (r.type == InputRecord::Type::Keyboard) {
    const std::uint32_t keysym = m_stream.KeysymOf(r);
    const bool typed =
        keysym && m_wayland.PressInSeatKeymap(keysym, !r.keyUp, m_layout, [this](std::uint32_t key, bool down) {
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
