// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test's side of fake_evdev.cpp: a joystick it moves, unplugs and
// plugs in again, and the udev announcements that go with that.
#pragma once

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrel::testing {

class FakeStick {
 public:
  // Plugged in at `device`, its FIFOs in `dir`.
  FakeStick(const std::filesystem::path& dir, std::string device = "/dev/input/event7")
      : m_device(std::move(device)), m_fifo((dir / "events").string()), m_udev((dir / "udev").string()) {
    mkfifo(m_udev.c_str(), 0600);
    // Read and write: it never blocks, and keeps the monitor from hanging up.
    m_udevFd = open(m_udev.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    Plug(false);
  }
  ~FakeStick() {
    Unplug(false);
    if (m_udevFd >= 0) close(m_udevFd);
    unlink(m_udev.c_str());
  }
  FakeStick(const FakeStick&) = delete;
  FakeStick& operator=(const FakeStick&) = delete;

  const std::string& Device() const { return m_device; }

  // What makes the fake play this stick, for a program started beside the
  // test; `more` adds TAVREL_FAKE_EVDEV_* settings.
  std::vector<std::string> Env(const std::vector<std::string>& more = {}) const {
    std::vector<std::string> env = {"TAVREL_FAKE_EVDEV=" + m_device,
                                    "TAVREL_FAKE_EVDEV_FIFO=" + m_fifo,
                                    "TAVREL_FAKE_UDEV_FIFO=" + m_udev};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }
  // The same for this process, when the fake is linked into it.
  void SetEnv() const {
    for (const std::string& e : Env()) {
      const std::size_t eq = e.find('=');
      setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
  }

  void Send(std::vector<input_event> events) const {
    if (m_fd < 0) return;
    const ssize_t n = static_cast<ssize_t>(events.size() * sizeof(input_event));
    if (write(m_fd, events.data(), events.size() * sizeof(input_event)) != n) std::abort();
  }
  static input_event Event(unsigned short type, unsigned short code, int value) {
    input_event e{};
    e.type = type;
    e.code = code;
    e.value = value;
    return e;
  }
  // The stick at (x, y) in the device's own units, in one report.
  void Move(int x, int y) const {
    Send({Event(EV_ABS, ABS_X, x), Event(EV_ABS, ABS_Y, y), Event(EV_SYN, SYN_REPORT, 0)});
  }
  void Press(unsigned short button, bool down) const {
    Send({Event(EV_KEY, button, down ? 1 : 0), Event(EV_SYN, SYN_REPORT, 0)});
  }

  // As the kernel takes a device away: the node goes, reads fail, and udev
  // says so.
  void Unplug(bool announce = true) {
    if (m_fd < 0) return;
    unlink(m_fifo.c_str());
    close(m_fd);
    m_fd = -1;
    if (announce) Announce("remove");
  }
  // A new device at the same node, at rest; udev announces it once its
  // node is there.
  void Plug(bool announce = true) {
    if (m_fd >= 0) return;
    mkfifo(m_fifo.c_str(), 0600);
    m_fd = open(m_fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (announce) Announce("add");
  }
  void Announce(const std::string& action) const { Announce(action, m_device); }
  void Announce(const std::string& action, const std::string& node) const {
    const std::string line = action + " " + node + "\n";
    if (write(m_udevFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
  }

 private:
  std::string m_device;
  std::string m_fifo;
  std::string m_udev;
  int m_fd = -1;
  int m_udevFd = -1;
};

}  // namespace tavrel::testing
