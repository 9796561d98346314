// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A joystick or gamepad read straight from its Linux event device
// (/dev/input/eventN) through libevdev, as the poller's three channels: the
// X and Y axes as voltages in the nominal range, and channel 2 at 5 V while
// any button is held. Its file descriptor tells the poller when the stick
// has moved, so that a resting stick costs no wakeups.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "joystick/driver.h"

namespace tavrel {

struct EvdevDevice;  // an open event device and libevdev's view of it

struct EvdevJoystick {
  std::string path;  // /dev/input/eventN
  std::string name;
};

// The joysticks among /dev/input/event0 to event63 that can be opened, in
// that order.
std::vector<EvdevJoystick> EvdevJoysticks();

class EvdevJoystickDriver : public AcquisitionDriver {
 public:
  static constexpr std::int16_t kStatusNoJoystick = -1;
  static constexpr std::int16_t kStatusDisconnected = -2;
  static constexpr std::int16_t kStatusNoSuchChannel = -3;
  static constexpr std::int16_t kStatusReadFailed = -4;

  // Opens the event device at `path`, or with an empty one the first
  // joystick in /dev/input. A missing one is not an error here: the first
  // read fails and its report says so. `errors` receives the one failure
  // report.
  EvdevJoystickDriver(std::string path, std::ostream& errors);
  ~EvdevJoystickDriver() override;
  EvdevJoystickDriver(const EvdevJoystickDriver&) = delete;
  EvdevJoystickDriver& operator=(const EvdevJoystickDriver&) = delete;

  bool IsOpen() const { return m_device != nullptr; }
  // After a failed read: true when the joystick is there again (opened
  // afresh at the same path, or found again by a new look through
  // /dev/input), and the next failure is reported afresh. Never blocks.
  bool Reopen();
  // The report of a lost joystick says it is being looked for, not that
  // the program must be restarted.
  void SetReconnecting(bool on) { m_reconnecting = on; }
  const std::string& Name() const { return m_name; }
  // While no joystick is open: why.
  const std::string& OpenError() const { return m_openError; }
  // The event device open now, or last open.
  const std::string& Path() const { return m_openPath; }

  // Channel 0 takes in every event the device has queued; 1 and 2 read
  // the state that leaves. Without news the volts stay as they were.
  std::int16_t ReadVolts(std::uint16_t device, std::int16_t channel, std::uint16_t gain,
                         double& volts) override;
  std::int16_t ReportStatus(std::int16_t status, const char* function,
                            std::uint16_t errorFlag) override;
  // Its file descriptor while open: readable when the device has news.
  DriverChange NextChange() override;

 private:
  bool Open();
  void Take(const std::string& path, std::unique_ptr<EvdevDevice> device);
  void Close();
  std::int16_t Status() const;
  std::int16_t Drain();
  // The three channels from the device's state; the rest position when closed.
  void TakeVolts();

  std::string m_path;
  std::ostream& m_errors;
  std::unique_ptr<EvdevDevice> m_device;
  std::array<double, 3> m_volts{};
  std::string m_openPath;
  std::string m_name;
  int m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
  std::vector<unsigned> m_keys;  // the key and button codes it has
  std::string m_openError;       // why it could not be opened
  int m_readErrno = 0;           // why the last read failed
  bool m_reported = false;
  bool m_reconnecting = false;
};

}  // namespace tavrel
