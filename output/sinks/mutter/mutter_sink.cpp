// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/mutter/mutter_sink.h"

#include <linux/input-event-codes.h>
#include <systemd/sd-bus.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdarg>
#include <cstring>
#include <thread>

namespace tavrel {
namespace {

constexpr const char* kPath = "/org/gnome/Mutter/RemoteDesktop";
constexpr const char* kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";

std::string Reason(const sd_bus_error& e, int r) {
  return e.message ? e.message : std::strerror(-r);
}

}  // namespace

std::unique_ptr<MutterSink> MutterSink::Open(std::string& error) {
  sd_bus* bus = nullptr;
  int r = sd_bus_open_user(&bus);
  if (r < 0) {
    error = std::string("cannot connect to the session bus: ") + std::strerror(-r);
    return nullptr;
  }
  sd_bus_error e = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int owned = 0;
  r = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", &e, &reply, "s", kService);
  if (r >= 0) r = sd_bus_message_read(reply, "b", &owned);
  reply = sd_bus_message_unref(reply);
  std::string session;
  if (r < 0) {
    error = "cannot ask the session bus for " + std::string(kService) + ": " + Reason(e, r);
  } else if (!owned) {
    error = "the session bus has no " + std::string(kService) + " (GNOME offers it)";
  } else {
    r = sd_bus_call_method(bus, kService, kPath, kService, "CreateSession", &e, &reply, "");
    const char* path = nullptr;
    if (r >= 0) r = sd_bus_message_read(reply, "o", &path);
    if (r >= 0) session = path;
    reply = sd_bus_message_unref(reply);
    if (r >= 0) r = sd_bus_call_method(bus, kService, session.c_str(), kSessionInterface, "Start",
                                       &e, nullptr, "");
    if (r < 0) error = "GNOME refused a remote-desktop session: " + Reason(e, r);
  }
  sd_bus_error_free(&e);
  if (!error.empty()) {
    sd_bus_flush_close_unref(bus);
    return nullptr;
  }
  auto sink = std::unique_ptr<MutterSink>(new MutterSink(bus, session));
  if (!sink->Watch()) {
    error = "cannot follow the remote-desktop session on the session bus";
    return nullptr;
  }
  sink->Notify("NotifyKeyboardKeysym", "ub", static_cast<std::uint32_t>(XKB_KEY_Shift_L), 1);
  sink->Notify("NotifyKeyboardKeysym", "ub", static_cast<std::uint32_t>(XKB_KEY_Shift_L), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return sink;
}

MutterSink::~MutterSink() {
  // A session that is gone needs no stopping, and the call could wait long.
  if (m_failure.empty()) {
    sd_bus_call_method(m_bus, kService, m_session.c_str(), kSessionInterface, "Stop", nullptr,
                       nullptr, "");
  }
  sd_bus_slot_unref(m_closed);
  sd_bus_slot_unref(m_ownerChanged);
  sd_bus_flush_close_unref(m_bus);
}

bool MutterSink::Watch() {
  const int closed = sd_bus_match_signal(
      m_bus, &m_closed, nullptr, m_session.c_str(), kSessionInterface, "Closed",
      [](sd_bus_message*, void* self, sd_bus_error*) {
        static_cast<MutterSink*>(self)->Fail("the RemoteDesktop session was closed");
        return 0;
      },
      this);
  // Only the service's own changes: a desktop's bus has many.
  const std::string rule = std::string("type='signal',sender='org.freedesktop.DBus',") +
                           "path='/org/freedesktop/DBus',interface='org.freedesktop.DBus'," +
                           "member='NameOwnerChanged',arg0='" + kService + "'";
  const int owner = sd_bus_add_match(
      m_bus, &m_ownerChanged, rule.c_str(),
      [](sd_bus_message* m, void* self, sd_bus_error*) {
        const char *name = nullptr, *before = nullptr, *after = nullptr;
        if (sd_bus_message_read(m, "sss", &name, &before, &after) >= 0 && after && !*after) {
          static_cast<MutterSink*>(self)->Fail(std::string(kService) +
                                               " left the session bus (the compositor ended)");
        }
        return 0;
      },
      this);
  return closed >= 0 && owner >= 0;
}

std::string MutterSink::Failure() {
  if (!m_failure.empty()) return m_failure;
  int r = 0;
  while ((r = sd_bus_process(m_bus, nullptr)) > 0 && m_failure.empty()) {
  }
  if (m_failure.empty() && (r < 0 || sd_bus_is_open(m_bus) <= 0)) {
    Fail("the session bus closed the connection");
  }
  return m_failure;
}

void MutterSink::Notify(const char* method, const char* types, ...) {
  sd_bus_message* m = nullptr;
  int r = sd_bus_message_new_method_call(m_bus, &m, kService, m_session.c_str(), kSessionInterface,
                                         method);
  if (r >= 0) {
    va_list args;
    va_start(args, types);
    r = sd_bus_message_appendv(m, types, args);
    va_end(args);
  }
  // The reply is not waited for: it comes to Failure(), which minds only
  // the errors of a session that is no more; another refused record is
  // lost and the next goes out.
  if (r >= 0) {
    r = sd_bus_call_async(
        m_bus, nullptr, m,
        [](sd_bus_message* reply, void* self, sd_bus_error*) {
          const sd_bus_error* e = sd_bus_message_get_error(reply);
          if (e && (sd_bus_error_has_name(e, SD_BUS_ERROR_SERVICE_UNKNOWN) ||
                    sd_bus_error_has_name(e, SD_BUS_ERROR_NAME_HAS_NO_OWNER) ||
                    sd_bus_error_has_name(e, SD_BUS_ERROR_UNKNOWN_OBJECT) ||
                    sd_bus_error_has_name(e, SD_BUS_ERROR_UNKNOWN_METHOD) ||
                    sd_bus_error_has_name(e, SD_BUS_ERROR_DISCONNECTED))) {
            static_cast<MutterSink*>(self)->Fail(
                std::string("the RemoteDesktop session refused a call: ") +
                (e->message ? e->message : e->name));
          }
          return 0;
        },
        this, 0);
    if (r < 0) Fail(std::string("a call to the RemoteDesktop session failed: ") + std::strerror(-r));
  }
  sd_bus_message_unref(m);
  sd_bus_flush(m_bus);
}

void MutterSink::Send(const InputRecord& r) {
  if (r.type == InputRecord::Type::Keyboard) {
    const std::uint32_t keysym = m_stream.KeysymOf(r);
    if (keysym && r.character != 0 && m_wayland) {
      m_wayland->Pump();
      std::string ignored;
      if (m_wayland->SeatKeymap(ignored)) {
        // By its key and modifiers: mutter presses no Shift with AltGr for
        // a keysym, and would type the key's first level instead. In the
        // first layout: mutter tells nobody which one is in use.
        const bool typed = m_wayland->PressInSeatKeymap(keysym, !r.keyUp, 0, [this](std::uint32_t key, bool down) {
          Notify("NotifyKeyboardKeycode", "ub", key, down ? 1 : 0);
        });
        if (!typed && !r.keyUp) m_untyped.Untyped(r.character);
        return;
      }
    }
    if (keysym) {
      Notify("NotifyKeyboardKeysym", "ub", keysym, r.keyUp ? 0 : 1);
    } else if (r.character != 0 && !r.keyUp) {
      m_untyped.Untyped(r.character);
    }
  } else if (r.action == MouseAction::Move) {
    if (r.dx || r.dy) {
      Notify("NotifyPointerMotionRelative", "dd", static_cast<double>(r.dx),
             static_cast<double>(r.dy));
    }
  } else {
    Notify("NotifyPointerButton", "ib", static_cast<std::int32_t>(BTN_LEFT),
           r.action == MouseAction::LeftDown ? 1 : 0);
  }
}

}  // namespace tavrel
