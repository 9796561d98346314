#include "app/process_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "joystick/tick_stats.h"

namespace tavrel {

std::int64_t MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

std::string StatsReport(const TickStats& ticks, std::int64_t startNs) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
