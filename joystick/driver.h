// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The acquisition-driver seam: where the poller's three channel voltages
// come from (a DAQ board, any joystick, a recorded trace, a test script).
#pragma once

#include <cstdint>

namespace tavrel {

// When a driver's reads can next give something new, so that a poller
// with nothing to do can wait for it instead of ticking.
struct DriverChange {
  enum class Kind {
    Poll,   // no way to tell: read every tick (boards, SDL)
    Event,  // `fd` becomes readable when the device has news
    Time,   // nothing new before the clock count `atMs`; never again when `never`
  };
  Kind kind = Kind::Poll;
  int fd = -1;
  std::uint32_t atMs = 0;
  bool never = false;
};

class AcquisitionDriver {
 public:
  virtual ~AcquisitionDriver() = default;

  // Called by the poller's tick, up to three times (channels 0, 1, 2).
  // Writes the channel's voltage into `volts` and returns a status, 0 when
  // the read went well. A failing read may still write a voltage; the
  // poller sets `volts` to 0 before each call.
  virtual std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                                 double& volts) = 0;

  // Called right after every read with its status, the name of the read
  // function and the poller's error flag (0 before its first failure,
  // 1 after). Returns nonzero when the read counts as failed. Telling the
  // user is this function's job, not the poller's.
  virtual std::int16_t ReportStatus(std::int16_t status, const char* function,
                                    std::uint16_t errorFlag) = 0;

  // Asked after a tick whose reads all went well: when they can next
  // differ. Reading every tick, the default, is always right.
  virtual DriverChange NextChange() { return {}; }
};

}  // namespace tavrel
