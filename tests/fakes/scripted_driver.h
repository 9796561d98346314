// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "joystick/driver.h"

namespace tavrel::testing {

// Answers each read from the voltages and statuses the test has set, and
// logs every read and report in order. A nonzero status counts as failed.
class ScriptedDriver : public AcquisitionDriver {
 public:
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& out) override {
    log.push_back("read " + std::to_string(channel) + " dev " + std::to_string(device) +
                  " gain " + std::to_string(gain));
    const auto c = static_cast<std::size_t>(channel);
    if (writeVolts[c]) out = volts[c];
    return status[c];
  }
  std::int16_t ReportStatus(std::int16_t s, const char* function, std::uint16_t flag) override {
    log.push_back("report " + std::to_string(s) + " " + function + " " + std::to_string(flag));
    return s != 0 ? 1 : 0;
  }

  DriverChange NextChange() override { return change; }

  // Channel voltages: x, y, switch. The nominal rest position to start.
  std::array<double, 3> volts{2.96, 2.79, 0.0};
  std::array<std::int16_t, 3> status{};
  // A driver that leaves the double alone on a read.
  std::array<bool, 3> writeVolts{true, true, true};
  std::vector<std::string> log;
  DriverChange change;  // what NextChange says: read every tick, unless set
};

}  // namespace tavrel::testing
