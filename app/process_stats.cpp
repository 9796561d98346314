// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/process_stats.h"

#include <chrono>
#include <cstdio>

#include "joystick/tick_stats.h"

namespace tavrel {

std::int64_t MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string StatsReport(const TickStats& ticks, std::int64_t startNs) {
  const double cpu = CpuSeconds();
  const double wall = static_cast<double>(MonotonicNs() - startNs) / 1e9;
  char share[48] = "";
  // A share of a run too short to matter (simulated time) would mislead.
  if (wall >= 1.0) std::snprintf(share, sizeof share, " (%.2f %% of one core)", 100.0 * cpu / wall);
  char line[160];
  std::snprintf(line, sizeof line, "; CPU %.2f s in %.1f s%s; peak memory %.1f MB", cpu, wall, share,
                PeakMemoryMb());
  return "tavrel: stats: " + ticks.Summary() + line;
}

}  // namespace tavrel
