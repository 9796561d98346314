// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the monotonic clock, then becomes the program it is given, so that
// a benchmark can time a process from its very start (loading included):
//   spawn_clock PROGRAM ARGS...     prints "spawn MONOTONIC_MS" on stderr
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: spawn_clock PROGRAM [ARGS...]\n");
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "spawn %.3f\n", static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
  std::fflush(stderr);
  execv(argv[1], argv + 1);
  std::perror("spawn_clock");
  return 127;
}
