// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace tavrel::testing {

// The receiver program (tests/x11/receiver.cpp), which takes the keyboard
// focus and logs what reaches it, one line per event.
class Receiver {
 public:
  // `managed`: an ordinary window, which the window manager manages.
  explicit Receiver(bool managed = false) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(TAVREL_RECEIVER),
                    managed ? const_cast<char*>("--managed") : nullptr, nullptr};
    if (posix_spawn(&m_pid, TAVREL_RECEIVER, &actions, nullptr, argv, environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    m_fd = fds[0];
  }
  ~Receiver() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_fd >= 0) close(m_fd);
  }
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  // The next line, or "" after `ms` without one.
  std::string Line(int ms = 5000) {
    for (;;) {
      if (const auto nl = m_buffer.find('\n'); nl != std::string::npos) {
        std::string line = m_buffer.substr(0, nl);
        m_buffer.erase(0, nl + 1);
        return line;
      }
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0) return "";
      char chunk[4096];
      const ssize_t n = read(m_fd, chunk, sizeof chunk);
      if (n <= 0) return "";
      m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // The text that the next key lines type, until `n` characters came or
  // `ms` passed without a line; every other line is kept in `others`.
  std::string Typed(std::size_t n, int ms = 5000, std::string* others = nullptr) {
    std::string typed;
    while (typed.size() < n) {
      const std::string line = Line(ms);
      if (line.empty()) break;
      if (line.rfind("key ", 0) != 0) {
        if (others) *others += line + "\n";
        continue;
      }
      const std::string hex = line.substr(line.rfind(' ') + 1);
      if (hex != "-") typed += static_cast<char>(std::stoi(hex, nullptr, 16));
    }
    return typed;
  }

 private:
  pid_t m_pid = -1;
  int m_fd = -1;
  std::string m_buffer;
};

}  // namespace tavrel::testing
