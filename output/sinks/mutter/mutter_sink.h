// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivers records through GNOME's remote-desktop interface on the session
// bus: keysyms (mutter finds the keys and adds Shift itself), relative
// pointer motion and buttons. No screen cast is needed for these. Mutter
// types only keysyms its layout has, drops the others without a word, and
// loses Shift with AltGr; given the session's Wayland connection, the sink
// types other characters by the keys of that layout itself, and says so
// of one it lacks.
#pragma once

#include <memory>
#include <string>

#include "output/input_record.h"
#include "output/untyped_note.h"
#include "output/sinks/keymap/keymap.h"
#include "output/sinks/wayland/wayland_connection.h"

struct sd_bus;
struct sd_bus_slot;

namespace tavrel {

class MutterSink : public InputSink {
 public:
  static constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";

  // Opens one session for the sink's life and warms it up: the first key of
  // a fresh session is lost otherwise. nullptr, and why, without one.
  static std::unique_ptr<MutterSink> Open(std::string& error);
  ~MutterSink() override;
  MutterSink(const MutterSink&) = delete;
  MutterSink& operator=(const MutterSink&) = delete;

  void Send(const InputRecord& record) override;
  // The bus gone, mutter gone from it, the session closed, or a call
  // refused for want of the session.
  std::string Failure() override;
  // The connection whose seat keymap tells what mutter can type; it must
  // outlive the sink.
  void CheckKeysIn(WaylandConnection& wayland) { m_wayland = &wayland; }

 private:
  MutterSink(sd_bus* bus, std::string session) : m_bus(bus), m_session(std::move(session)) {}
  void Notify(const char* method, const char* types, ...);
  // Watches the session and the service; false when the bus refused.
  bool Watch();
  void Fail(std::string reason) {
    if (m_failure.empty()) m_failure = std::move(reason);
  }

  sd_bus* m_bus;
  std::string m_session;
  std::string m_failure;
  sd_bus_slot* m_closed = nullptr;
  sd_bus_slot* m_ownerChanged = nullptr;
  KeysymStream m_stream;
  WaylandConnection* m_wayland = nullptr;
  UntypedNote m_untyped{"mutter", WaylandConnection::kLayoutLacksIt};
};

}  // namespace tavrel
