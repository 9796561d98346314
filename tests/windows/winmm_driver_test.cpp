// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>

#include "joystick/drivers/winmm/winmm_driver.h"
#include "joystick/stick_volts.h"

namespace tavrel {
namespace {

// The device's own range onto the axis values the SDL driver works with,
// so both give the same volts for the same stick.
TEST(WinmmDriver, MapsTheDevicesRangeOntoTheAxisValues) {
  const struct {
    std::uint32_t position, lo, hi;
    std::int16_t axis;
  } rows[] = {{0, 0, 65535, -32768},      {65535, 0, 65535, 32767}, {32768, 0, 65535, 0},
              {100, 100, 900, -32768},    {900, 100, 900, 32767},   {500, 100, 900, -1},
              {0, 100, 900, -32768},      {70000, 0, 65535, 32767}, {5, 7, 7, 0},
              {4294967295u, 0, 4294967295u, 32767}};
  for (const auto& r : rows) {
    EXPECT_EQ(WinmmJoystickDriver::AxisValue(r.position, r.lo, r.hi), r.axis)
        << r.position << " in " << r.lo << ".." << r.hi;
  }
  EXPECT_EQ(static_cast<int>(AxisToVoltsX(0) * 100.0), 296);
  EXPECT_EQ(static_cast<int>(AxisToVoltsY(0) * 100.0), 279);
}

// No joystick here (Wine sees none): every read fails at the rest position,
// and the failure is told once, with what to check.
TEST(WinmmDriver, NoJoystickFailsEveryReadAtRestAndSaysSoOnce) {
  std::ostringstream errors;
  WinmmJoystickDriver driver(7, errors);
  for (int tick = 0; tick < 2; ++tick) {
    for (std::int16_t c = 0; c < 3; ++c) {
      double v = -1;
      const std::int16_t status = driver.ReadVolts(0, c, 1, v);
      EXPECT_EQ(status, WinmmJoystickDriver::kStatusNoJoystick);
      EXPECT_EQ(v, c == 0 ? AxisToVoltsX(0) : c == 1 ? AxisToVoltsY(0) : 0.0);
      EXPECT_EQ(driver.ReportStatus(status, "ReadVolts", 0), 1);
    }
  }
  EXPECT_EQ(errors.str(),
            "tavrel: Windows sees no joystick: check that it is plugged in and shows in the game "
            "controllers of the control panel (joy.cpl)\n");
  double v = 0;
  EXPECT_EQ(driver.ReadVolts(0, 3, 1, v), WinmmJoystickDriver::kStatusNoSuchChannel);
}

}  // namespace
}  // namespace tavrel
