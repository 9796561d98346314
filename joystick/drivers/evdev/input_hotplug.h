// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The input devices the system announces as they come and go, through
// udev's monitor: a joystick plugged in again is seen at once instead of at
// the next look.
#pragma once

struct udev;
struct udev_monitor;

namespace tavrel {

class InputHotplug {
 public:
  // Without udev (no netlink socket, as in some containers) it stays
  // closed, and looking now and then is the only way.
  InputHotplug();
  ~InputHotplug();
  InputHotplug(const InputHotplug&) = delete;
  InputHotplug& operator=(const InputHotplug&) = delete;

  // Readable when an announcement waits; -1 when closed.
  int GetFd() const;
  // Takes every waiting announcement, without blocking: true when an
  // event device was among those added.
  bool Drain();

 private:
  udev* m_udev = nullptr;
  udev_monitor* m_monitor = nullptr;
};

}  // namespace tavrel
