// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tavrel {
namespace {

constexpr char kRaise[] = "raise\n";

bool Fill(sockaddr_un& address, const std::string& path) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace

SingleInstance::SingleInstance() {
  // The runtime folder is the user's alone (0700): nobody else can take
  // the lock, or speak on its socket.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* display = std::getenv("DISPLAY");
  const std::string session = wayland && *wayland ? wayland : display ? display : "";
  std::string key;
  for (const char c : session) key += (c == '/' || c == ':' || c == ' ') ? '_' : c;
  m_base = std::string(runtime) + "/tavrel-" + key;
}

SingleInstance::~SingleInstance() {
  if (m_listen >= 0) {
    close(m_listen);
    unlink((m_base + ".sock").c_str());
  }
  if (m_lock >= 0) close(m_lock);
}

bool SingleInstance::First(std::string& note) {
  // Without a login session's runtime folder there is no session to share.
  if (m_base.empty()) return true;
  m_lock = open((m_base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (m_lock < 0) {
    note = "cannot open " + m_base + ".lock (" + std::strerror(errno) +
           "), so a second window is not kept from starting";
    return true;
  }
  // Held for the process's life; the system lets go of it at any end.
  if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
    close(m_lock);
    m_lock = -1;
    sockaddr_un address;
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s >= 0 && Fill(address, m_base + ".sock") &&
        connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      [[maybe_unused]] const ssize_t n = write(s, kRaise, sizeof kRaise - 1);
    }
    if (s >= 0) close(s);
    return false;
  }
  // Ours now: a socket left by one that crashed is stale.
  const std::string path = m_base + ".sock";
  unlink(path.c_str());
  sockaddr_un address;
  m_listen = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (m_listen >= 0 && (!Fill(address, path) ||
                        bind(m_listen, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                        listen(m_listen, 4) != 0)) {
    close(m_listen);
    m_listen = -1;
  }
  return true;
}

bool SingleInstance::TakeRequest() {
  const int peer = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
  if (peer < 0) return false;
  // A later instance writes at once and goes: a short wait is plenty, and
  // a peer that says nothing cannot hold the window up.
  timeval wait{0, 200 * 1000};
  setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  char buffer[sizeof kRaise] = {};
  const ssize_t n = read(peer, buffer, sizeof kRaise - 1);
  close(peer);
  return n == static_cast<ssize_t>(sizeof kRaise - 1) && std::memcmp(buffer, kRaise, sizeof kRaise - 1) == 0;
}

}  // namespace tavrel
