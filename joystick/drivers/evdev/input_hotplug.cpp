// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/evdev/input_hotplug.h"

#include <libudev.h>

#include <cstring>

namespace tavrel {

InputHotplug::InputHotplug() {
  m_udev = udev_new();
  if (!m_udev) return;
  // "udev", not "kernel": by the time udev tells, its rules have run and the
  // desktop has given us access to the node.
  m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
  if (m_monitor &&
      (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "input", nullptr) < 0 ||
       udev_monitor_enable_receiving(m_monitor) < 0)) {
    udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
  }
}

InputHotplug::~InputHotplug() {
  if (m_monitor) udev_monitor_unref(m_monitor);
  if (m_udev) udev_unref(m_udev);
}

int InputHotplug::GetFd() const { return m_monitor ? udev_monitor_get_fd(m_monitor) : -1; }

bool InputHotplug::Drain() {
  if (!m_monitor) return false;
  bool added = false;
  while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
    const char* action = udev_device_get_action(device);
    const char* node = udev_device_get_devnode(device);
    if (action && node && std::strcmp(action, "add") == 0 &&
        std::strncmp(node, "/dev/input/event", 16) == 0) {
      added = true;
    }
    udev_device_unref(device);
  }
  return added;
}

}  // namespace tavrel
