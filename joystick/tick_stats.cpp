// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/tick_stats.h"

#include <algorithm>
#include <cstdio>

namespace tavrel {

// Turns the times of ticks into a histogram of intervals, and answers rates and quantiles from it.
// The first tick only sets the origin, a tick after Slept() books its gap as sleep, and the others
// each count one interval: n ticks with k sleeps make n - 1 - k intervals. The times must come
// from one clock; a step backwards counts as 0.
void TickStats::Tick(std::int64_t nowNs) {
  if (m_ticks == 0) {
    m_firstNs = nowNs;
  } else if (m_asleep) {
    m_asleep = false;
    ++m_sleeps;
    m_sleptNs += std::max<std::int64_t>(0, nowNs - m_lastNs);
  } else {
    const std::int64_t interval = std::max<std::int64_t>(0, nowNs - m_lastNs);
    m_maxNs = std::max(m_maxNs, interval);
    // 5,004,000 ns falls in bin 500; 250 ms would be bin 25,000 and is held at the last, 9,999.
    const auto bin = static_cast<std::size_t>(std::min<std::int64_t>(interval / kBinNs, kBins - 1));
    // Saturating: a bin of four billion intervals is full enough.
    if (m_bins[bin] != UINT32_MAX) ++m_bins[bin];
  }
  m_lastNs = nowNs;
  ++m_ticks;
}

double TickStats::Seconds() const {
  return static_cast<double>(m_lastNs - m_firstNs - m_sleptNs) / 1e9;
}

double TickStats::TicksPerSecond() const {
  const double s = Seconds();
  // Without a tick, m_ticks - 1 would wrap, but the time is then 0 and the division is skipped.
  return s > 0 ? static_cast<double>(m_ticks - 1 - m_sleeps) / s : 0.0;
}

double TickStats::IntervalMs(double q) const {
  if (m_ticks < 2) return 0.0;
  std::uint64_t total = 0;
  for (const std::uint32_t n : m_bins) total += n;
  // A rank from 0, rounded down: of 5 intervals, q = 0.5 picks the third shortest and q = 0.99
  // (3.96) the fourth.
  const auto rank = static_cast<std::uint64_t>(std::clamp(q, 0.0, 1.0) * static_cast<double>(total - 1));
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < kBins; ++i) {
    seen += m_bins[i];
    if (seen > rank) {
      // The middle of the bin; the last bin is open-ended.
      return i + 1 == kBins ? MaxIntervalMs()
                            : (static_cast<double>(i) + 0.5) * static_cast<double>(kBinNs) / 1e6;
    }
  }
  return MaxIntervalMs();
}

std::string TickStats::Summary() const {
  char line[200];
  std::snprintf(line, sizeof line,
                "%llu ticks in %.1f s, %.1f per second; interval median %.2f ms, 99th percentile "
                "%.2f ms, max %.2f ms",
                static_cast<unsigned long long>(m_ticks), Seconds(), TicksPerSecond(), IntervalMs(0.5),
                IntervalMs(0.99), MaxIntervalMs());
  std::string summary = line;
  if (m_sleeps > 0) {
    std::snprintf(line, sizeof line, "; asleep %.1f s in %llu sleeps", SleptSeconds(),
                  static_cast<unsigned long long>(m_sleeps));
    summary += line;
  }
  return summary;
}

}  // namespace tavrel
