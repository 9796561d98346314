// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>
#include <psapi.h>

#include "app/process_stats.h"

namespace tavrel {
namespace {

PROCESS_MEMORY_COUNTERS Memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters;
}

double Seconds(const FILETIME& t) {
  const ULARGE_INTEGER v{{t.dwLowDateTime, t.dwHighDateTime}};
  return static_cast<double>(v.QuadPart) / 1e7;  // 100 ns units
}

}  // namespace

double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  return Seconds(kernel) + Seconds(user);
}

double PeakMemoryMb() { return static_cast<double>(Memory().PeakWorkingSetSize) / (1024.0 * 1024.0); }

double ResidentMb() { return static_cast<double>(Memory().WorkingSetSize) / (1024.0 * 1024.0); }

}  // namespace tavrel
