// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tavrel {

// Milliseconds as an unsigned 32-bit count that wraps.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t TickCount() = 0;
};

// Time that moves only when told: tests and simulated runs. Starts anywhere.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::uint32_t start = 0) : m_now(start) {}
  std::uint32_t TickCount() override { return m_now; }
  void Set(std::uint32_t now) { m_now = now; }
  void Advance(std::uint32_t ms) { m_now += ms; }  // unsigned: wraps like the real count

 private:
  std::uint32_t m_now;
};

// The monotonic clock, in milliseconds since an arbitrary point.
class SteadyClock : public Clock {
 public:
  std::uint32_t TickCount() override;
};

}  // namespace tavrel
