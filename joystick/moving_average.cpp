// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/moving_average.h"

#include <algorithm>

namespace tavrel {

CMovingAverage::CMovingAverage(std::int32_t length, std::int32_t value)
    : m_length(std::max(length, std::int32_t{1})),
      m_sum(static_cast<double>(std::int64_t{m_length} * value)),
      m_ring(static_cast<std::size_t>(m_length), value) {}

void CMovingAverage::Reset(std::int32_t value) {
  std::fill(m_ring.begin(), m_ring.end(), value);
  m_sum = static_cast<double>(std::int64_t{m_length} * value);
  m_run = m_length;
  m_last = value;
}

void CMovingAverage::Restart(std::int32_t value) {
  Reset(value);
  m_count = 0;
  m_run = 0;
  m_cursor = 0;
}

void CMovingAverage::Push(std::int32_t value) {
  m_run = (m_run > 0 && value == m_last) ? std::min(m_run + 1, m_length) : 1;
  m_last = value;
  // Samples are integers and the sum stays far below 2^53: exact. The
  // node's old value leaves the sum while filling too, so a starting value
  // other than 0 never lingers in the average.
  if (m_count < m_length) {
    std::int32_t& node = m_ring[(m_cursor + static_cast<std::size_t>(m_count)) % m_ring.size()];
    m_sum = (m_sum - node) + value;
    node = value;
    ++m_count;
    return;
  }
  m_sum = (m_sum - m_ring[m_cursor]) + value;
  m_ring[m_cursor] = value;
  m_cursor = (m_cursor + 1) % m_ring.size();
}

double CMovingAverage::Average() const {
  const std::int32_t n = std::clamp(m_count, std::int32_t{1}, m_length);
  return m_sum / n;
}

}  // namespace tavrel
