// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the stick rests: once the readings of the last half second lie
// within a few hundredths of a volt of each other on each axis, their mean.
// A stick that still moves has no rest yet, so that no passing point is
// taken for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "recognition/geometry.h"

namespace tavrel {

class RestFinder {
 public:
  static constexpr std::uint32_t kWindowMs = 500;
  // Hundredths of a volt: far above a resting stick's noise, far below a hand's move.
  static constexpr std::int32_t kSpread = 8;

  // A reading at the clock count `atMs`.
  void Push(Point p, std::uint32_t atMs) {
    if (m_count == 0) m_firstAtMs = atMs;
    m_samples[m_next] = {p, atMs};
    m_next = (m_next + 1) % kCapacity;
    if (m_count < kCapacity) ++m_count;
  }
  void Clear() { m_next = m_count = 0; }
  // Whether the readings since the last Clear cover a whole window.
  bool Spans(std::uint32_t nowMs) const { return m_count > 0 && nowMs - m_firstAtMs >= kWindowMs; }
  // The mean, truncated toward zero, of the readings of the half second up
  // to `nowMs`, when they lie close enough together; nothing while they do
  // not, or before there is one.
  std::optional<Point> Rest(std::uint32_t nowMs) const {
    std::int32_t lowX = 0, highX = 0, lowY = 0, highY = 0;
    std::int64_t sumX = 0, sumY = 0, n = 0;
    for (std::size_t i = 0; i < m_count; ++i) {
      const Sample& s = m_samples[i];
      // Unsigned: the wrap of the count does no harm.
      if (nowMs - s.atMs >= kWindowMs) continue;
      if (n == 0) {
        lowX = highX = s.p.x;
        lowY = highY = s.p.y;
      }
      lowX = s.p.x < lowX ? s.p.x : lowX;
      highX = s.p.x > highX ? s.p.x : highX;
      lowY = s.p.y < lowY ? s.p.y : lowY;
      highY = s.p.y > highY ? s.p.y : highY;
      sumX += s.p.x;
      sumY += s.p.y;
      ++n;
    }
    if (n == 0 || std::int64_t{highX} - lowX > kSpread || std::int64_t{highY} - lowY > kSpread) {
      return std::nullopt;
    }
    // A mean of int32 values is one.
    return Point{static_cast<std::int32_t>(sumX / n), static_cast<std::int32_t>(sumY / n)};
  }

 private:
  // Half a second of 5 ms ticks, and room for a faster timer.
  static constexpr std::size_t kCapacity = 256;
  struct Sample {
    Point p;
    std::uint32_t atMs = 0;
  };
  std::array<Sample, kCapacity> m_samples{};
  std::size_t m_next = 0;
  std::size_t m_count = 0;
  std::uint32_t m_firstAtMs = 0;
};

}  // namespace tavrel
