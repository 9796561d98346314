// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/replay/replay_driver.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "joystick/clock.h"

namespace tavrel {
namespace {

constexpr const char* kChannelNames[] = {"x_volts", "y_volts", "switch_volts"};
constexpr double kVoltLimit = 100.0;

template <typename T>
bool ParseWhole(const std::string& field, T& out) {
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Locale-independent, so "2.96" means the same under every LC_NUMERIC.
bool ParseVolts(std::string field, double& out) {
  if (field.size() > 1 && field[0] == '+' && field[1] != '-') field.erase(0, 1);
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, out, std::chars_format::general);
  return ec == std::errc() && ptr == end;
}

bool IsDigits(const std::string& s, std::size_t from = 0) {
  return s.size() > from && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ParseTrace(std::istream& in, const std::string& name, Trace& out,
                std::vector<std::string>& errors) {
  Trace trace;
  trace.name = name;
  const std::size_t errorsBefore = errors.size();
  std::string text;
  int lineNo = 0;
  bool havePrevious = false;
  std::uint32_t previous = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    const auto fail = [&](const std::string& what) {
      errors.push_back(name + ":" + std::to_string(lineNo) + ": " + what);
    };
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream fields(text);
    std::vector<std::string> f;
    for (std::string word; fields >> word;) f.push_back(word);
    if (f.empty()) continue;
    if (f.size() < 4 || f.size() > 5) {
      fail("expected 4 or 5 fields (time_ms x_volts y_volts switch_volts [status]), found " +
           std::to_string(f.size()));
      continue;
    }

    TraceSample s;
    s.line = lineNo;
    std::uint64_t time = 0;
    if (!IsDigits(f[0])) {
      fail("time '" + f[0] + "' is not a whole number of milliseconds");
      continue;
    }
    if (!ParseWhole(f[0], time) || time > ReplayDriver::kMaxTimeMs) {
      fail("time " + f[0] + " is too large (at most " + std::to_string(ReplayDriver::kMaxTimeMs) +
           " ms)");
      continue;
    }
    s.timeMs = static_cast<std::uint32_t>(time);

    bool ok = true;
    for (int c = 0; c < 3 && ok; ++c) {
      const std::string& v = f[static_cast<std::size_t>(c) + 1];
      double volts = 0.0;
      if (!ParseVolts(v, volts)) {
        fail(std::string(kChannelNames[c]) + " '" + v + "' is not a decimal number");
        ok = false;
      } else if (!std::isfinite(volts)) {
        fail(std::string(kChannelNames[c]) + " " + v + " is not a finite number");
        ok = false;
      } else if (volts < -kVoltLimit || volts > kVoltLimit) {
        fail(std::string(kChannelNames[c]) + " " + v + " is outside -100 to 100 V");
        ok = false;
      } else {
        s.volts[static_cast<std::size_t>(c)] = volts;
      }
    }
    if (!ok) continue;

    if (f.size() == 5) {
      const std::string& st = f[4];
      std::int16_t status = 0;
      const bool digits = IsDigits(st, st[0] == '-' ? 1 : 0);
      if (!digits || !ParseWhole(st, status)) {
        fail("status '" + st + "' is not a whole number from -32768 to 32767");
        continue;
      }
      s.status = status;
    }

    if (!havePrevious && s.timeMs != 0) {
      fail("the first sample must be at time 0, not " + f[0]);
    } else if (havePrevious && s.timeMs <= previous) {
      fail("time " + f[0] + " does not come after " + std::to_string(previous) +
           " (times must strictly increase)");
    }
    // Later lines are checked against this one either way.
    havePrevious = true;
    previous = s.timeMs;
    trace.samples.push_back(s);
  }
  if (errors.size() == errorsBefore && trace.samples.empty()) {
    errors.push_back(name + ":" + std::to_string(std::max(lineNo, 1)) +
                     ": the trace holds no samples (the first line must be at time 0)");
  }
  if (errors.size() != errorsBefore) return false;
  out = std::move(trace);
  return true;
}

std::string FormatTrace(const Trace& trace) {
  std::string out;
  char buffer[64];
  const auto put = [&](auto value) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
  };
  for (const TraceSample& s : trace.samples) {
    put(s.timeMs);
    for (double v : s.volts) {
      out += ' ';
      put(v);
    }
    if (s.status != 0) {
      out += ' ';
      put(s.status);
    }
    out += '\n';
  }
  return out;
}

bool LoadTrace(const std::string& path, Trace& out, std::vector<std::string>& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ": cannot open the trace: " + std::strerror(errno));
    return false;
  }
  return ParseTrace(in, path, out, errors);
}

ReplayDriver::ReplayDriver(Trace trace, Clock& clock, std::uint32_t origin, std::ostream& errors)
    : m_trace(std::move(trace)), m_clock(clock), m_origin(origin), m_errors(errors) {}

std::int16_t ReplayDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                     double& volts) {
  m_lastReadTime = m_clock.TickCount() - m_origin;
  const std::vector<TraceSample>& samples = m_trace.samples;
  // Reads come in time order: step on from the last line, and search only
  // when time went back. The first line is at 0, so some line applies.
  if (m_cursor >= samples.size() || samples[m_cursor].timeMs > m_lastReadTime) {
    m_cursor = static_cast<std::size_t>(
        std::upper_bound(samples.begin(), samples.end(), m_lastReadTime,
                         [](std::uint32_t t, const TraceSample& s) { return t < s.timeMs; }) -
        samples.begin() - 1);
  }
  while (m_cursor + 1 < samples.size() && samples[m_cursor + 1].timeMs <= m_lastReadTime) {
    ++m_cursor;
  }
  const TraceSample& line = samples[m_cursor];
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  volts = line.volts[static_cast<std::size_t>(channel)];
  return line.status;
}

DriverChange ReplayDriver::NextChange() {
  const std::vector<TraceSample>& samples = m_trace.samples;
  if (m_cursor < m_changeFrom || m_cursor >= m_change) {
    const TraceSample& held = samples[m_cursor];
    std::size_t i = m_cursor + 1;
    while (i < samples.size() && samples[i].volts == held.volts && samples[i].status == held.status) {
      ++i;
    }
    m_changeFrom = m_cursor;
    m_change = i;
  }
  if (m_change >= samples.size()) return {DriverChange::Kind::Time, -1, 0, true};
  return {DriverChange::Kind::Time, -1, m_origin + samples[m_change].timeMs, false};
}

std::int16_t ReplayDriver::ReportStatus(std::int16_t status, const char* function,
                                        std::uint16_t) {
  if (status == 0) return 0;
  if (!m_reported) {
    m_reported = true;
    m_errors << m_trace.name << ":" << m_trace.samples[m_cursor].line << ": " << function
             << " failed with status " << status << " at " << m_lastReadTime << " ms"
             << (status == kStatusNoSuchChannel ? " (no such channel)" : "") << "\n";
  }
  return 1;
}

}  // namespace tavrel
