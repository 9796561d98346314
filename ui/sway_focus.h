// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the keyboard with the user's application on sway. sway focuses an
// Xwayland window when it is shown, clicked or (with focus following the
// mouse) merely pointed at, whatever the window asks; so whenever a window
// of ours gets the focus, we hand it back, through sway's own IPC, to the
// window that had it.
#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <cstdint>
#include <memory>
#include <string>

namespace tavrel {

class SwayFocus {
 public:
  // Connects to the IPC socket at `path`; without it, IsOpen() is false and
  // nothing happens.
  explicit SwayFocus(const std::string& path);
  ~SwayFocus();
  SwayFocus(const SwayFocus&) = delete;
  SwayFocus& operator=(const SwayFocus&) = delete;
  bool IsOpen() const { return m_fd >= 0; }

  // The one of this program, when it runs on sway; nullptr otherwise.
  static SwayFocus* Instance() { return s_instance; }

  // While one of our boxes needs the keyboard it keeps it; when the last
  // closes, the focus goes back to the user's window.
  void Suspend() { ++m_suspended; }
  void Resume();

 private:
  void Send(std::uint32_t type, const QByteArray& payload);
  void Read();
  void Handle(std::uint32_t type, const QByteArray& payload);
  void GiveBack();

  static SwayFocus* s_instance;
  int m_fd = -1;
  std::unique_ptr<QSocketNotifier> m_notifier;
  QByteArray m_buffer;
  std::int64_t m_userWindow = 0;  // the container the user was writing in
  bool m_oursFocused = false;
  int m_suspended = 0;
};

}  // namespace tavrel
