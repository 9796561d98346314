// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/wayland/wayland_connection.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tavrel {
namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
              std::uint32_t version) {
  static_cast<WaylandConnection*>(data)->m_globals.push_back({name, interface, version});
}

void OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  auto& globals = static_cast<WaylandConnection*>(data)->m_globals;
  std::erase_if(globals, [name](const WaylandConnection::Global& g) { return g.name == name; });
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  auto* c = static_cast<WaylandConnection*>(data);
  c->m_keymapTold = true;
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || size == 0) {
    c->m_keymapError = "the compositor gives no XKB keymap";
    close(fd);
    return;
  }
  void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (map == MAP_FAILED) {
    c->m_keymapError = std::string("cannot map the compositor's keymap: ") + std::strerror(errno);
    return;
  }
  // The text ends with a NUL that is counted in `size`.
  std::string text(static_cast<const char*>(map), strnlen(static_cast<const char*>(map), size));
  munmap(map, size);
  std::string error;
  if (auto k = Keymap::FromString(text, error)) {
    c->m_keymap = std::move(k);
    c->m_keymapError.clear();
  } else if (!c->m_keymap) {
    c->m_keymapError = error;
  }
}

void OnEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

const wl_keyboard_listener kKeyboardListener = {OnKeymap,  OnEnter,     OnLeave,
                                                OnKey,     OnModifiers, OnRepeatInfo};

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Open(std::string& error) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) {
    error = "WAYLAND_DISPLAY is not set";
    return nullptr;
  }
  // libwayland would say this on stderr itself.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (name[0] != '/' && (!runtime || !*runtime)) {
    error = std::string("XDG_RUNTIME_DIR is not set, so the Wayland display ") + name +
            " cannot be found";
    return nullptr;
  }
  wl_display* d = wl_display_connect(nullptr);
  if (!d) {
    error = std::string("cannot connect to the Wayland display ") + name + ": " +
            std::strerror(errno);
    return nullptr;
  }
  auto c = std::unique_ptr<WaylandConnection>(new WaylandConnection(d));
  c->m_registry = wl_display_get_registry(d);
  wl_registry_add_listener(c->m_registry, &kRegistryListener, c.get());
  if (!c->Roundtrip()) {
    error = std::string("the Wayland display ") + name + " closed the connection";
    return nullptr;
  }
  return c;
}

WaylandConnection::~WaylandConnection() {
  if (m_keyboard) wl_keyboard_release(m_keyboard);
  if (m_seat) wl_seat_destroy(m_seat);
  if (m_registry) wl_registry_destroy(m_registry);
  wl_display_flush(m_display);
  wl_display_disconnect(m_display);
}

bool WaylandConnection::Offers(const char* interface) const {
  return std::any_of(m_globals.begin(), m_globals.end(),
                     [interface](const Global& g) { return g.interface == interface; });
}

std::vector<std::string> WaylandConnection::Interfaces() const {
  std::vector<std::string> out;
  for (const Global& g : m_globals) out.push_back(g.interface);
  return out;
}

void* WaylandConnection::Bind(const wl_interface* interface, std::uint32_t version) {
  for (const Global& g : m_globals) {
    if (g.interface != interface->name) continue;
    return wl_registry_bind(m_registry, g.name, interface, std::min(version, g.version));
  }
  return nullptr;
}

wl_seat* WaylandConnection::Seat() {
  // Version 5 is the first with wl_keyboard.release.
  if (!m_seat) m_seat = static_cast<wl_seat*>(Bind(&wl_seat_interface, 5));
  return m_seat;
}

const Keymap* WaylandConnection::SeatKeymap(std::string& error) {
  if (!m_keyboard && Seat()) {
    m_keyboard = wl_seat_get_keyboard(m_seat);
    wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
    // The keymap comes with the keyboard; a second round trip covers a seat
    // that tells its capabilities first.
    for (int i = 0; i < 2 && !m_keymapTold; ++i) Roundtrip();
  }
  if (!m_keymap) {
    error = !m_seat            ? "the compositor offers no seat"
            : !m_keymapTold    ? "the compositor gives no keymap"
                               : m_keymapError;
  }
  return m_keymap.get();
}

bool WaylandConnection::Pump() {
  while (wl_display_prepare_read(m_display) != 0) {
    if (wl_display_dispatch_pending(m_display) < 0) return false;
  }
  if (wl_display_flush(m_display) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(m_display);
    return false;
  }
  pollfd p{wl_display_get_fd(m_display), POLLIN, 0};
  if (poll(&p, 1, 0) > 0) {
    if (wl_display_read_events(m_display) < 0) return false;
  } else {
    wl_display_cancel_read(m_display);
  }
  return wl_display_dispatch_pending(m_display) >= 0;
}

bool WaylandConnection::Roundtrip() { return wl_display_roundtrip(m_display) >= 0; }

std::string WaylandConnection::Failure() {
  // A dead connection stays dead: no pumping it again.
  int error = wl_display_get_error(m_display);
  if (!error) {
    Pump();
    error = wl_display_get_error(m_display);
  }
  if (!error) return {};
  if (error == EPROTO) {
    const wl_interface* interface = nullptr;
    std::uint32_t id = 0;
    const std::uint32_t code = wl_display_get_protocol_error(m_display, &interface, &id);
    return std::string("the compositor ended the connection for a protocol error (") +
           (interface ? interface->name : "unknown") + " error " + std::to_string(code) + ")";
  }
  if (error == EPIPE || error == ECONNRESET) return "the compositor closed the connection";
  return std::string("the connection to the compositor failed: ") + std::strerror(error);
}

}  // namespace tavrel
