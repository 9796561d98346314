// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window used with the joystick alone: the command stroke into mouse
// mode, a click on the square back to text mode, and a joystick unplugged
// and plugged in again (SDL's virtual joystick) with --reconnect.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <sstream>
#include <string>

#include "control/commands.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "output/sinks/print/print_sink.h"
#include "tests/ui/window_fixture.h"
#include "ui/wait_dlg.h"

namespace tavrel {
namespace {

using testing::kBottomLeft;
using testing::kBottomRight;
using testing::kRest;
using testing::kTopRight;
using testing::Settle;
using testing::WaitFor;

bool IsHint(QColor c) { return c.blue() > 90 && c.red() < 60 && c.green() < 60; }

class JoystickOnly : public testing::Window {
 protected:
  // Holds each corner long enough for the smoothing, then rests.
  void Stroke(std::initializer_list<testing::Volts> corners) {
    for (const testing::Volts& v : corners) {
      Stick(v);
      Settle(150);
    }
    Stick(kRest);
  }
};

TEST_F(JoystickOnly, TheCommandStrokeShowsMouseModeAndAClickOnTheSquareGoesBackToText) {
  OpenAndAcquire();
  const QImage text = Grab();
  EXPECT_EQ(Count(text, IsHint), 0);

  Stroke({kBottomRight, kTopRight, kBottomLeft, kTopRight});
  ASSERT_TRUE(WaitFor([&] { return C().IsMouseMode(); }));
  EXPECT_EQ(sink.Text(), "");  // no character
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kMouseCaption);
  EXPECT_TRUE(dlg->Item(cmd::kModeMouse)->isChecked());
  EXPECT_FALSE(dlg->Item(cmd::kModeText)->isChecked());
  const QImage mouse = Grab();
  // The hint, over the upper half of the square only.
  int upper = 0, lower = 0;
  for (int y = 15; y < 315; ++y)
    for (int x = 15; x < 315; ++x) (y < 165 ? upper : lower) += IsHint(mouse.pixelColor(x, y));
  EXPECT_GT(upper, 100);
  EXPECT_EQ(lower, 0);

  // Beside the square (the area starts at 15) a click changes nothing.
  QTest::mouseClick(dlg->View(), Qt::LeftButton, {}, QPoint(8, 200));
  Settle();
  EXPECT_TRUE(C().IsMouseMode());
  QTest::mouseClick(dlg->View(), Qt::LeftButton, {}, QPoint(165, 250));
  ASSERT_TRUE(WaitFor([&] { return !C().IsMouseMode(); }));
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kCaption);
  EXPECT_TRUE(dlg->Item(cmd::kModeText)->isChecked());
  EXPECT_TRUE(Grab() == text);  // text mode looks as it did

  // The menu and the window agree whichever way the mode changes.
  dlg->OnCommand(cmd::kModeMouse);
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kMouseCaption);
  dlg->OnCommand(cmd::kModeText);
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kCaption);
}

// The stick's axis values for the voltages the corners stand for.
constexpr Sint16 kFar = 29044;

class Reconnect : public ::testing::Test {
 protected:
  void SetUp() override {
    s_lastMovePoint = {0, 0};
    s_dwellStartTick = 0;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    Plug();
    driver = std::make_unique<SdlJoystickDriver>(index, report);
    ASSERT_TRUE(driver->IsOpen());
    driver->SetReconnecting(true);
  }
  void TearDown() override {
    dlg.reset();
    Unplug();
    driver.reset();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  void Plug() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 1, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    handle = SDL_JoystickOpen(index);  // the same device, for the test to move
    ASSERT_NE(handle, nullptr);
  }
  void Unplug() {
    if (handle) SDL_JoystickClose(handle);
    handle = nullptr;
    if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
  }
  void Stick(Sint16 x, Sint16 y, int ms = 150) {
    SDL_JoystickSetVirtualAxis(handle, 0, x);
    SDL_JoystickSetVirtualAxis(handle, 1, y);
    Settle(ms);
  }
  // 'e': TR TL BR, then a rest in the centre box.
  void TypeE() {
    Stick(kFar, -kFar);
    Stick(-kFar, -kFar);
    Stick(kFar, kFar);
    Stick(0, 0, 500);
    EXPECT_EQ(Printed(), "0 key down 0x0001\n0 key up 0x0001\n0 key down 0x0004\n0 key up 0x0004\n"
                         "0 key down 0x0045\n0 key up 0x0045\n");
  }
  QString WaitText() const { return dlg->WaitDlg() ? dlg->WaitDlg()->Text() : QString(); }
  bool Acquired() const { return !dlg->WaitDlg() && dlg->Timers().IsRunning(CJoystick::kTimerId); }
  std::string Printed() {
    const std::string s = printed.str();
    printed.str("");
    return s;
  }

  std::ostringstream report;
  int index = -1;
  SDL_Joystick* handle = nullptr;
  std::unique_ptr<SdlJoystickDriver> driver;
  SteadyClock clock;
  std::ostringstream printed;
  PrintSink sink{printed, [] { return 0u; }};
  CEventOutput output{sink};
  std::unique_ptr<CEntryDlg> dlg;
};

TEST_F(Reconnect, UnpluggedWithTheButtonHeldReleasesItAndTypingGoesOnWhenItIsBack) {
  CEntryDlg::Parts parts;
  parts.driver = driver.get();
  parts.clock = &clock;
  parts.output = &output;
  parts.mouseMode = true;
  parts.reopen = [this] { return driver->Reopen(); };
  dlg = std::make_unique<CEntryDlg>(parts);
  dlg->OnInitDialog();
  dlg->show();
  ASSERT_TRUE(WaitFor([&] { return Acquired(); }, 5000));
  Settle(150);

  SDL_JoystickSetVirtualButton(handle, 0, 1);
  ASSERT_TRUE(WaitFor([&] { return dlg->Controller()->LeftButtonHeld(); }));
  Unplug();
  ASSERT_TRUE(WaitFor([&] { return WaitText() == CEntryDlg::kLostText; }));
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kPlugInCaption);
  EXPECT_EQ(Printed(), "0 mouse left down\n0 mouse left up\n");
  EXPECT_NE(report.str().find("it is looked for about once a second"), std::string::npos)
      << report.str();
  // Nothing comes back while it is away; the window is not blocked.
  Settle(1500);
  EXPECT_EQ(WaitText(), CEntryDlg::kLostText);
  EXPECT_TRUE(dlg->MenuBar()->isEnabled());

  Plug();
  ASSERT_TRUE(WaitFor([&] { return WaitText() == CEntryDlg::kWaitText; }, 3000));
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kMouseCaption);
  ASSERT_TRUE(WaitFor([&] { return Acquired(); }, 5000));
  Settle(150);
  dlg->OnCommand(cmd::kModeText);
  TypeE();

  // Lost again in the middle of a letter: it is dropped, and the box says so.
  Stick(kFar, -kFar);
  Unplug();
  ASSERT_TRUE(WaitFor([&] { return !WaitText().isEmpty(); }));
  EXPECT_EQ(WaitText(), QString(CEntryDlg::kLostText) + "\n" + CEntryDlg::kDroppedText);
  EXPECT_EQ(Printed(), "0 key down 0x0001\n0 key up 0x0001\n0 key down 0x0004\n0 key up 0x0004\n"
                       "0 key down 0x0005\n0 key up 0x0005\n");
  EXPECT_FALSE(dlg->Controller()->SomethingInProgress());
}

// No stick at the start: the window says to plug it in where the person
// looks, with no box in the way or waiting for an OK, and takes it up.
TEST_F(Reconnect, WithNoJoystickAtTheStartTheWindowSaysPlugItInAndTakesItUp) {
  Unplug();
  driver = std::make_unique<SdlJoystickDriver>(0, report);
  driver->SetReconnecting(true);
  ASSERT_FALSE(driver->IsOpen());
  CEntryDlg::Parts parts;
  parts.driver = driver.get();
  parts.clock = &clock;
  parts.output = &output;
  parts.reopen = [this] { return driver->Reopen(); };
  dlg = std::make_unique<CEntryDlg>(parts);
  dlg->OnInitDialog();
  dlg->show();
  ASSERT_TRUE(WaitFor([&] { return dlg->windowTitle() == CEntryDlg::kPlugInCaption; }));
  Settle(300);
  EXPECT_EQ(dlg->WaitDlg(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(qobject_cast<QMessageBox*>(w) && w->isVisible()) << "a box waits for an OK";
  }
  auto hint = [&](int& upper, int& lower) {
    const QPoint at = dlg->View()->mapTo(dlg.get(), QPoint(0, 0));
    const QImage image =
        dlg->screen()->grabWindow(dlg->winId(), at.x(), at.y(), 330, 330).toImage();
    upper = lower = 0;
    for (int y = 15; y < 315; ++y)
      for (int x = 15; x < 315; ++x) (y < 165 ? upper : lower) += IsHint(image.pixelColor(x, y));
  };
  int upper = 0, lower = 0;
  hint(upper, lower);
  EXPECT_GT(upper, 100);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(report.str().rfind("tavrel: no joystick is plugged in: plug it in, and it is taken up "
                               "at once", 0), 0u) << report.str();

  Plug();
  ASSERT_TRUE(WaitFor([&] { return WaitText() == CEntryDlg::kWaitText; }, 3000));
  EXPECT_EQ(dlg->windowTitle(), CEntryDlg::kCaption);
  ASSERT_TRUE(WaitFor([&] { return Acquired(); }, 5000));
  Settle(150);
  hint(upper, lower);
  EXPECT_EQ(upper + lower, 0);
  TypeE();
}

}  // namespace
}  // namespace tavrel
