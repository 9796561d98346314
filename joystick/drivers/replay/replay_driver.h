// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays a recorded trace as the three channel voltages. The trace's
// format is fixed: see README.md ("Trace file").
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "joystick/driver.h"

namespace tavrel {

class Clock;

struct TraceSample {
  std::uint32_t timeMs = 0;
  std::array<double, 3> volts{};  // x, y, switch
  std::int16_t status = 0;
  int line = 0;
};

struct Trace {
  std::string name;
  std::vector<TraceSample> samples;
};

// The whole text is checked before anything runs. Each malformed line adds
// one "NAME:LINE: what is wrong" to `errors`; true when there is none.
bool ParseTrace(std::istream& in, const std::string& name, Trace& out,
                std::vector<std::string>& errors);
// The trace in its normal form: one line a sample, each number as short as
// it can be while reading back exactly, no comment, status only when set.
std::string FormatTrace(const Trace& trace);
// The same for a file, with one error line when it cannot be read.
bool LoadTrace(const std::string& path, Trace& out, std::vector<std::string>& errors);

class ReplayDriver : public AcquisitionDriver {
 public:
  static constexpr std::int16_t kStatusNoSuchChannel = -1;
  static constexpr std::uint32_t kMaxTimeMs = 2147483647;

  // The time of a read is the clock's count less `origin`, the count at
  // which the poller started. `errors` receives the one failure report.
  ReplayDriver(Trace trace, Clock& clock, std::uint32_t origin, std::ostream& errors);

  // Sample and hold: the last line whose time is at most the read's time.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;
  // The time of the next line that reads otherwise than the last read's.
  DriverChange NextChange() override;

  std::uint32_t LastTimeMs() const { return m_trace.samples.back().timeMs; }
  // On the real clock the poller starts a little after the driver is made.
  void SetOrigin(std::uint32_t origin) { m_origin = origin; }

 private:
  Trace m_trace;
  Clock& m_clock;
  std::uint32_t m_origin;
  std::ostream& m_errors;
  std::size_t m_cursor = 0;  // the line of the last read
  std::uint32_t m_lastReadTime = 0;
  // The first line after m_changeFrom that differs from it: it stays the
  // next change while the cursor is on the lines between.
  std::size_t m_changeFrom = 0;
  std::size_t m_change = 0;
  bool m_reported = false;
};

}  // namespace tavrel
