// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/wlroots/wlroots_sink.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "output/sinks/wayland/wayland_connection.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace tavrel {

std::unique_ptr<WlrootsSink> WlrootsSink::Open(WaylandConnection& wayland, std::string& error) {
  const char* missing = !wayland.Offers(zwp_virtual_keyboard_manager_v1_interface.name)
                            ? zwp_virtual_keyboard_manager_v1_interface.name
                        : !wayland.Offers(zwlr_virtual_pointer_manager_v1_interface.name)
                            ? zwlr_virtual_pointer_manager_v1_interface.name
                            : nullptr;
  if (missing) {
    error = std::string("the compositor offers no ") + missing +
            " (sway and the other wlroots desktops do)";
    return nullptr;
  }
  wl_seat* seat = wayland.Seat();
  if (!seat) {
    error = "the compositor offers no seat";
    return nullptr;
  }
  auto* keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
      wayland.Bind(&zwp_virtual_keyboard_manager_v1_interface, 1));
  auto* pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
      wayland.Bind(&zwlr_virtual_pointer_manager_v1_interface, 1));
  auto* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
  auto* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
  // The objects live on without their managers.
  wl_proxy_destroy(reinterpret_cast<wl_proxy*>(keyboards));
  zwlr_virtual_pointer_manager_v1_destroy(pointers);
  auto sink = std::unique_ptr<WlrootsSink>(new WlrootsSink(wayland, keyboard, pointer));
  if (!sink->UploadKeymap() || !wayland.Roundtrip()) {
    // A compositor that refuses a client protocol error ends the connection.
    error = "the compositor refused the virtual keyboard or pointer";
    return nullptr;
  }
  // On a seat that had no keyboard (a person who uses none), ours becomes its
  // first, and the focused application learns of it only after a moment:
  // a key before then is lost. A lone Shift tap, and that moment, first.
  const std::uint32_t shift = sink->KeyFor(XKB_KEY_Shift_L);
  zwp_virtual_keyboard_v1_key(keyboard, sink->Now(), shift, WL_KEYBOARD_KEY_STATE_PRESSED);
  zwp_virtual_keyboard_v1_key(keyboard, sink->Now(), shift, WL_KEYBOARD_KEY_STATE_RELEASED);
  wayland.Roundtrip();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  wayland.Pump();
  return sink;
}

WlrootsSink::WlrootsSink(WaylandConnection& wayland, zwp_virtual_keyboard_v1* keyboard,
                         zwlr_virtual_pointer_v1* pointer)
    : m_wayland(wayland),
      m_keyboard(keyboard),
      m_pointer(pointer),
      m_keysyms(KeysymStream::AllKeysyms()) {
  m_keysyms.push_back(XKB_KEY_Shift_L);
}

WlrootsSink::~WlrootsSink() {
  // A compositor that is gone needs no waiting for.
  const bool alive = m_wayland.Failure().empty();
  // sway 1.7 crashes when a virtual keyboard goes within some 20 ms of its
  // keymap (measured: 10 ms crashed it, 30 ms did not).
  if (alive) std::this_thread::sleep_until(m_keymapSent + std::chrono::milliseconds(100));
  zwp_virtual_keyboard_v1_destroy(m_keyboard);
  zwlr_virtual_pointer_v1_destroy(m_pointer);
  if (alive) m_wayland.Roundtrip();
}

bool WlrootsSink::UploadKeymap() {
  const std::string text = OwnKeymap(m_keysyms);
  const int fd = memfd_create("tavrel-keymap", MFD_CLOEXEC);
  if (fd < 0) return false;
  // The compositor maps it, and XKB text ends with a NUL.
  const bool written =
      write(fd, text.c_str(), text.size() + 1) == static_cast<ssize_t>(text.size() + 1);
  if (written) {
    zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(text.size() + 1));
    m_keymapSent = std::chrono::steady_clock::now();
  }
  close(fd);
  return written;
}

std::uint32_t WlrootsSink::KeyFor(std::uint32_t keysym) {
  auto it = std::find(m_keysyms.begin(), m_keysyms.end(), keysym);
  if (it == m_keysyms.end()) {
    // A character the keymap lacks gets a key of its own from now on.
    m_keysyms.push_back(keysym);
    if (!UploadKeymap()) {
      m_keysyms.pop_back();
      return 0;
    }
    it = m_keysyms.end() - 1;
  }
  return OwnKeymapFirstKey() + static_cast<std::uint32_t>(it - m_keysyms.begin());
}

std::uint32_t WlrootsSink::Now() const {
  using namespace std::chrono;
  // Milliseconds on a base of our own, wrapping as the protocol's do.
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() & 0xFFFFFFFFu);
}

void WlrootsSink::Send(const InputRecord& r) {
  if (r.type == InputRecord::Type::Keyboard) {
    const std::uint32_t keysym = m_stream.KeysymOf(r);
    const std::uint32_t key = keysym ? KeyFor(keysym) : 0;
    if (!key) {
      if (r.character != 0 && !r.keyUp) m_untyped.Untyped(r.character);
      return;
    }
    zwp_virtual_keyboard_v1_key(m_keyboard, Now(), key,
                                r.keyUp ? WL_KEYBOARD_KEY_STATE_RELEASED
                                        : WL_KEYBOARD_KEY_STATE_PRESSED);
  } else if (r.action == MouseAction::Move) {
    if (!r.dx && !r.dy) return;
    zwlr_virtual_pointer_v1_motion(m_pointer, Now(), wl_fixed_from_int(r.dx),
                                   wl_fixed_from_int(r.dy));
    zwlr_virtual_pointer_v1_frame(m_pointer);
  } else {
    zwlr_virtual_pointer_v1_button(m_pointer, Now(), BTN_LEFT,
                                   r.action == MouseAction::LeftDown
                                       ? WL_POINTER_BUTTON_STATE_PRESSED
                                       : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
  }
  m_wayland.Pump();
}

std::string WlrootsSink::Failure() { return m_wayland.Failure(); }

}  // namespace tavrel
