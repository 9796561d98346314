// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the poll timer really did: how many ticks, how fast, and how even
// their intervals were. Fixed memory, whatever the run's length.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrel {

class TickStats {
 public:
  // Intervals are kept in 10 µs bins up to 100 ms; a longer one counts in
  // the last bin and the longest is kept exactly.
  static constexpr std::int64_t kBinNs = 10'000;
  static constexpr std::size_t kBins = 10'000;

  // A tick at `nowNs` of a monotonic clock.
  void Tick(std::int64_t nowNs);
  // The timer sleeps until the next tick: that gap is no interval.
  void Slept() { m_asleep = m_ticks > 0; }

  std::uint64_t Ticks() const { return m_ticks; }
  double Seconds() const;  // from the first tick to the last, less the sleeps
  std::uint64_t Sleeps() const { return m_sleeps; }
  double SleptSeconds() const { return static_cast<double>(m_sleptNs) / 1e9; }
  double TicksPerSecond() const;
  // The interval at quantile q (0..1) in ms, to the bin; 0 before two ticks.
  double IntervalMs(double q) const;
  double MaxIntervalMs() const { return static_cast<double>(m_maxNs) / 1e6; }

  // "N ticks in S s, R per second; interval median M ms, 99th percentile
  // P ms, max X ms", and after sleeps "; asleep T s in K sleeps"
  std::string Summary() const;

 private:
  std::array<std::uint32_t, kBins> m_bins{};
  std::uint64_t m_ticks = 0;
  std::int64_t m_firstNs = 0;
  std::int64_t m_lastNs = 0;
  std::int64_t m_maxNs = 0;
  bool m_asleep = false;
  std::uint64_t m_sleeps = 0;
  std::int64_t m_sleptNs = 0;
};

}  // namespace tavrel
