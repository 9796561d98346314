// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The process's own cost, for --stats: CPU time and peak memory.
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

class TickStats;

// The monotonic clock in nanoseconds, the one the tick statistics use.
std::int64_t MonotonicNs();

// The process's CPU time so far, user and system, in seconds.
double CpuSeconds();
// The peak resident memory of the process so far, in MB.
double PeakMemoryMb();
// The resident memory now, in MB.
double ResidentMb();

// One line for standard error at exit: the ticks, then CPU time over the
// wall time since `startNs`, then the peak resident memory.
std::string StatsReport(const TickStats& ticks, std::int64_t startNs);

}  // namespace tavrel
