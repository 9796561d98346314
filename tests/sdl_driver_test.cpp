// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SDL driver against SDL's own virtual joystick, in process, headless:
// the same path a real device takes through SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "joystick/drivers/sdl/sdl_driver.h"
#include "joystick/stick_volts.h"

namespace tavrel {
namespace {

class SdlDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 3, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    driver = std::make_unique<SdlJoystickDriver>(index, report);
    ASSERT_TRUE(driver->IsOpen());
    handle = SDL_JoystickOpen(index);  // the same device, for the test to move
    ASSERT_NE(handle, nullptr);
  }
  void TearDown() override {
    if (handle) SDL_JoystickClose(handle);
    driver.reset();
    if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  // One tick's three reads, as the poller makes them.
  std::array<double, 3> ReadTick(std::array<std::int16_t, 3>& status) {
    std::array<double, 3> v{};
    for (std::int16_t c = 0; c < 3; ++c) status[c] = driver->ReadVolts(1, c, 1, v[c]);
    return v;
  }

  int index = -1;
  std::ostringstream report;
  std::unique_ptr<SdlJoystickDriver> driver;
  SDL_Joystick* handle = nullptr;
};

TEST_F(SdlDriver, ListNamesEveryJoystickInSdlsOrder) {
  std::string error;
  const std::vector<std::string> names = SdlJoystickNames(error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(names.size(), static_cast<std::size_t>(SDL_NumJoysticks()));
  EXPECT_EQ(names[static_cast<std::size_t>(index)], SDL_JoystickNameForIndex(index));
  SDL_JoystickDetachVirtual(index);
  EXPECT_TRUE(SdlJoystickNames(error).empty());
}

TEST_F(SdlDriver, AxesMapOntoTheNominalRangeAndAnyButtonIsTheSwitch) {
  struct Row {
    std::int16_t ax, ay;
    int button;
    double x, y, sw;
  } rows[] = {
      {0, 0, -1, 2.96, 2.79, 0.0},
      {-32768, -32768, -1, 1.20, 4.55, 0.0},  // left and up: the range's left and top
      {32767, 32767, 0, 2.96 + 1.76 * 32767 / 32768, 2.79 - 1.76 * 32767 / 32768, 5.0},
      {16384, -16384, 2, 3.84, 3.67, 5.0},
  };
  for (const Row& r : rows) {
    SDL_JoystickSetVirtualAxis(handle, 0, r.ax);
    SDL_JoystickSetVirtualAxis(handle, 1, r.ay);
    for (int b = 0; b < 3; ++b) SDL_JoystickSetVirtualButton(handle, b, b == r.button);
    std::array<std::int16_t, 3> status{};
    const auto v = ReadTick(status);
    EXPECT_EQ(status, (std::array<std::int16_t, 3>{0, 0, 0}));
    EXPECT_DOUBLE_EQ(v[0], r.x) << r.ax;
    EXPECT_DOUBLE_EQ(v[1], r.y) << r.ay;
    EXPECT_DOUBLE_EQ(v[2], r.sw) << r.button;
    EXPECT_EQ(driver->ReportStatus(status[0], "AI_VRead", 0), 0);
  }
  // The rest position lands on the poller's centre: 296, 279 hundredths.
  EXPECT_EQ(static_cast<int>(AxisToVoltsX(0) * 100.0), 296);
  EXPECT_EQ(static_cast<int>(AxisToVoltsY(0) * 100.0), 279);
  EXPECT_TRUE(report.str().empty());
}

TEST_F(SdlDriver, UnplugMakesTheReadFailAndTheReportNamesTheJoystick) {
  SDL_JoystickSetVirtualAxis(handle, 0, 20000);
  SDL_JoystickSetVirtualButton(handle, 1, 1);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  std::array<std::int16_t, 3> status{};
  const auto v = ReadTick(status);
  EXPECT_EQ(status[0], SdlJoystickDriver::kStatusDisconnected);
  // A gone device reads as the rest position with the switch open.
  EXPECT_DOUBLE_EQ(v[0], 2.96);
  EXPECT_DOUBLE_EQ(v[1], 2.79);
  EXPECT_DOUBLE_EQ(v[2], 0.0);
  EXPECT_EQ(driver->ReportStatus(status[0], "AI_VRead", 0), 1);
  EXPECT_EQ(driver->ReportStatus(status[1], "AI_VRead", 1), 1);
  EXPECT_EQ(report.str(), "tavrel: joystick '" + driver->Name() +
                              "' was disconnected; plug it in again and restart.\n");
  EXPECT_FALSE(driver->Name().empty());
}

TEST(SdlDriverMissing, NoJoystickFailsTheFirstReadAndSaysHowToCheck) {
  std::ostringstream report;
  SdlJoystickDriver driver(7, report);
  EXPECT_FALSE(driver.IsOpen());
  double v = -1;
  const std::int16_t status = driver.ReadVolts(1, 0, 1, v);
  EXPECT_EQ(status, SdlJoystickDriver::kStatusNoJoystick);
  EXPECT_DOUBLE_EQ(v, 2.96);
  EXPECT_EQ(driver.ReportStatus(status, "AI_VRead", 0), 1);
  // The person's words first, then what SDL sees.
  EXPECT_EQ(report.str(), "tavrel: no joystick is plugged in: plug it in and start the program "
                          "again (SDL: 0 joysticks seen; a joystick's device under /dev/input must "
                          "be readable by you, often through the 'input' group)\n");
}

}  // namespace
}  // namespace tavrel
