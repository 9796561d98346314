// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tavrel::testing {

// A program running beside the test, with standard output and error in
// files (no pipe can fill up and stall it) and standard input empty, in
// the environment less the variables named in `unset` and with the
// "NAME=VALUE" entries of `set`. It is killed if the test leaves it running.
class Process {
 public:
  explicit Process(const std::vector<std::string>& args, const std::vector<std::string>& unset = {},
                   const std::vector<std::string>& set = {}) {
    std::snprintf(m_outName, sizeof m_outName, "/tmp/tavrel-proc-out-XXXXXX");
    std::snprintf(m_errName, sizeof m_errName, "/tmp/tavrel-proc-err-XXXXXX");
    const int outFd = mkstemp(m_outName), errFd = mkstemp(m_errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry(*e);
      bool keep = true;
      for (const std::string& name : unset) keep = keep && entry.rfind(name + "=", 0) != 0;
      for (const std::string& s : set) keep = keep && entry.rfind(s.substr(0, s.find('=') + 1), 0) != 0;
      if (keep) env.push_back(*e);
    }
    for (const std::string& s : set) env.push_back(const_cast<char*>(s.c_str()));
    env.push_back(nullptr);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
  }
  ~Process() {
    if (Running()) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    std::remove(m_outName);
    std::remove(m_errName);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Running() const { return m_pid > 0 && !m_done; }
  void Signal(int sig) const {
    if (Running()) kill(m_pid, sig);
  }
  // The exit status once it has ended within `ms`, -1 when it ended
  // otherwise (or never started), -2 when it is still running.
  int Wait(int ms = INT_MAX) {
    for (long waited = 0; Running(); waited += 10) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_done = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      if (waited >= ms) return -2;
      const timespec tenMs{0, 10 * 1000 * 1000};
      nanosleep(&tenMs, nullptr);
    }
    return m_status;
  }
  std::string Out() const { return Slurp(m_outName); }
  std::string Err() const { return Slurp(m_errName); }

 private:
  static std::string Slurp(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  pid_t m_pid = -1;
  bool m_done = false;
  int m_status = -1;
  char m_outName[64];
  char m_errName[64];
};

struct RunResult {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs a program to its end, as Process does.
inline RunResult Run(const std::vector<std::string>& args,
                     const std::vector<std::string>& unset = {},
                     const std::vector<std::string>& set = {}) {
  Process p(args, unset, set);
  RunResult result;
  result.status = p.Wait();
  result.out = p.Out();
  result.err = p.Err();
  return result;
}

}  // namespace tavrel::testing
