// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: a measurement board through its vendor's data-acquisition
// runtime, for the analog joystick wired to it: channels 0, 1 and 2 (x, y
// and the switch) in volts. The runtime is loaded when the driver is made:
// the task-based one (nicaiu.dll) where it is installed, else the legacy one
// (nidaq32.dll, with its AI_VRead). Neither is needed to start the program:
// without them the first read fails and says what is missing.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "joystick/driver.h"
#include "joystick/drivers/board_report.h"

namespace tavrel {

class DaqDriver : public AcquisitionDriver {
 public:
  static constexpr const char* kDefaultDevice = "Dev1";
  static constexpr std::int16_t kStatusNoRuntime = -1;
  static constexpr std::int16_t kStatusNoBoard = -2;
  static constexpr std::int16_t kStatusNoSuchChannel = -3;
  static constexpr std::int16_t kStatusReadFailed = -4;

  // Where the runtimes are looked for: their names, found as the system
  // finds a DLL, or paths (the tests' fakes).
  struct Libraries {
    std::string taskBased = "nicaiu.dll";
    std::string legacy = "nidaq32.dll";
  };

  // `device`: the board's name in the task-based runtime ("Dev1"); a
  // number N stands for "DevN" there and is the legacy runtime's device
  // number (1 otherwise). A board that cannot be opened is not an error
  // here: the first read fails and its report says why.
  DaqDriver(const std::string& device, std::ostream& errors, const Libraries& libraries);
  DaqDriver(const std::string& device, std::ostream& errors)
      : DaqDriver(device, errors, Libraries{}) {}
  ~DaqDriver() override;
  DaqDriver(const DaqDriver&) = delete;
  DaqDriver& operator=(const DaqDriver&) = delete;

  bool IsOpen() const { return m_ready; }
  // "task-based" or "legacy" when open.
  const char* Runtime() const { return m_runtime; }
  const std::string& OpenError() const { return m_openError; }

  // The device and gain the poller passes go to the legacy runtime; the
  // task-based one reads the named board in its 0 to 5 V range.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;

  struct Api;

 private:
  std::string TaskError(std::int32_t code) const;

  std::string m_device;
  BoardReport m_report;
  std::unique_ptr<Api> m_api;
  void* m_tasks[3] = {};
  std::int16_t m_legacyDevice = 1;
  const char* m_runtime = "";
  bool m_ready = false;
  bool m_noRuntime = false;
  std::string m_openError;
  std::string m_readError;
};

}  // namespace tavrel
