// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivers records through KDE Plasma's fake-input protocol. It takes
// evdev key codes, so characters are found in the seat's own keymap, in the
// layout that is in use: every layout the user has types right.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "output/input_record.h"
#include "output/untyped_note.h"
#include "output/sinks/keymap/keymap.h"
#include "output/sinks/wayland/wayland_connection.h"

struct org_kde_kwin_fake_input;
struct sd_bus;
struct sd_bus_slot;

namespace tavrel {


class KwinSink : public InputSink {
 public:
  // The desktop file that names our program's path, which kwin looks for
  // before it offers the protocol.
  static constexpr const char* kDesktopKey = "X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input";

  // nullptr, and why, when the compositor does not offer fake input to us.
  static std::unique_ptr<KwinSink> Open(WaylandConnection& wayland, std::string& error);
  ~KwinSink() override;
  KwinSink(const KwinSink&) = delete;
  KwinSink& operator=(const KwinSink&) = delete;

  void Send(const InputRecord& record) override;
  std::string Detail() const override;
  std::string Failure() override { return m_wayland.Failure(); }

 private:
  KwinSink(WaylandConnection& wayland, org_kde_kwin_fake_input* input)
      : m_wayland(wayland), m_input(input) {}
  void Key(std::uint32_t key, bool down);
  // The layout in use, from kwin's session-bus service, and told again
  // whenever it changes; without the service, the first.
  void FollowLayout();
  void AskLayout();

  WaylandConnection& m_wayland;
  org_kde_kwin_fake_input* m_input;
  sd_bus* m_bus = nullptr;
  sd_bus_slot* m_layoutChanged = nullptr;
  bool m_layoutMoved = false;
  std::uint32_t m_layout = 0;
  KeysymStream m_stream;
  UntypedNote m_untyped{"kwin", WaylandConnection::kLayoutLacksIt};
};

}  // namespace tavrel
