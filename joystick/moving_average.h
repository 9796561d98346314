// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace tavrel {

// The mean of the last N integer samples, kept as a running sum over a
// ring. Allocates only when constructed.
class CMovingAverage {
 public:
  CMovingAverage(std::int32_t length, std::int32_t value);

  void Reset(std::int32_t value);
  // Reset, and it fills again from the next sample: a poller started once
  // more must not average in what it read before it stopped.
  void Restart(std::int32_t value);
  void Push(std::int32_t value);
  std::int32_t IsFull() const { return m_count >= m_length ? 1 : 0; }
  // Full of one value: the average cannot change while that value comes.
  bool IsSteady() const { return m_count >= m_length && m_run >= m_length; }
  double Average() const;

 private:
  std::int32_t m_count = 0;  // held at m_length once full, so it cannot overflow
  std::int32_t m_length;
  std::size_t m_cursor = 0;  // the first node while filling, then the oldest sample
  double m_sum = 0.0;
  std::int32_t m_run = 0;  // how many of the last samples equal the last, up to m_length
  std::int32_t m_last = 0;
  std::vector<std::int32_t> m_ring;
};

}  // namespace tavrel
