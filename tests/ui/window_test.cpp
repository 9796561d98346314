// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a real X server (Xvfb, with openbox): what it shows,
// checked at known pixels of what is really on screen, while a scripted
// joystick moves on the real clock and the real poll timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "control/commands.h"
#include "control/entry_controller.h"
#include "control/square_file.h"
#include "joystick/clock.h"
#include "joystick/joystick.h"
#include "output/event_output.h"
#include "output/sinks/text/text_sink.h"
#include "recognition/scaled_canvas.h"
#include "tests/fakes/test_dir.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_dlg.h"
#include "ui/square_view.h"
#include "ui/wait_dlg.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;
using namespace tavrel::testing;  // NOLINT: the fixture and its helpers
TEST_F(Window, IsTheSquareBelowAMenuBarCentredFixedAndNeverTakesTheKeyboard) {
  Open();
  EXPECT_EQ(dlg->windowTitle(), "Tavrel");
  const Qt::WindowFlags flags = dlg->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowDoesNotAcceptFocus);
  EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
  EXPECT_EQ(dlg->View()->size(), QSize(330, 330));
  EXPECT_EQ(dlg->View()->mapTo(dlg.get(), QPoint(0, 0)), QPoint(0, dlg->MenuBar()->height()));
  EXPECT_EQ(dlg->height(), dlg->MenuBar()->height() + 330);
  EXPECT_FALSE(dlg->windowIcon().isNull());
  EXPECT_EQ(dlg->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  // The client area is centred; the manager's frame goes around it.
  const QPoint centre = dlg->screen()->availableGeometry().center();
  EXPECT_LE((dlg->geometry().center() - centre).manhattanLength(), 2);
  Settle(300);
  EXPECT_FALSE(dlg->isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(Window, WaitBoxStaysThroughTheSettlePeriodWhateverTheUserPressesThenGoes) {
  Open();
  QPointer<CWaitDlg> box = dlg->WaitDlg();
  ASSERT_TRUE(box);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.data()));
  EXPECT_EQ(box->windowTitle(), "Please wait...");
  EXPECT_EQ(box->Text(), "Acquiring the joystick...");
  const Qt::WindowFlags flags = box->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowDoesNotAcceptFocus);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  const QPoint centre = box->screen()->availableGeometry().center();
  EXPECT_LE((box->geometry().center() - centre).manhattanLength(), 2);

  QTest::keyClick(box.data(), Qt::Key_Return);
  QTest::keyClick(box.data(), Qt::Key_Escape);
  QCloseEvent close;
  QCoreApplication::sendEvent(box.data(), &close);
  EXPECT_TRUE(box && box->isVisible());

  // Its icon, on screen: the red knob of the joystick.
  const QLabel* icon = nullptr;
  for (const QLabel* l : box->findChildren<QLabel*>()) {
    if (!l->pixmap().isNull()) icon = l;
  }
  ASSERT_NE(icon, nullptr);
  const QPoint knob = icon->mapToGlobal(QPoint(16, 11));
  const auto screenAt = [&](QPoint p) {
    Settle();
    return dlg->screen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
  };
  EXPECT_TRUE(IsRed(screenAt(knob))) << screenAt(knob).name().toStdString();

  ASSERT_TRUE(WaitFor([&] { return box.isNull(); }, 5000));
  EXPECT_EQ(dlg->WaitDlg(), nullptr);
  EXPECT_FALSE(IsRed(screenAt(knob)));
}

TEST_F(Window, StrokeArmsTheCornersDrawsRedDotsAndTheEndWipesThem) {
  OpenAndAcquire();
  QImage idle = Grab();
  // The square's outline, columns and rows 15 to 314.
  for (const int i : {15, 100, 200, 314}) {
    EXPECT_EQ(At(idle, 15, i), Qt::black) << i;
    EXPECT_EQ(At(idle, 314, i), Qt::black) << i;
    EXPECT_EQ(At(idle, i, 15), Qt::black) << i;
    EXPECT_EQ(At(idle, i, 314), Qt::black) << i;
  }
  EXPECT_EQ(At(idle, 315, 160), kBackground);
  EXPECT_EQ(At(idle, 160, 315), kBackground);
  // The grey dotted dwell zone, 148 to 181, and nothing of it beyond.
  int grey = 0;
  for (int x = 148; x <= 181; ++x) {
    const QColor c = At(idle, x, 148);
    EXPECT_TRUE(c == QColor(125, 125, 125) || c == kBackground) << x;
    grey += c == QColor(125, 125, 125);
  }
  EXPECT_GE(grey, 14);
  EXPECT_LE(grey, 20);
  EXPECT_EQ(At(idle, 181, 160).rgb() == kBackground.rgb(), false);  // its right edge is dotted
  for (int y = 140; y < 190; ++y) EXPECT_EQ(At(idle, 182, y), kBackground) << y;
  // The top-left entry rectangle (15, 15, 119, 119): columns 15 to 118; no
  // dot anywhere.
  EXPECT_EQ(At(idle, 118, 60), Qt::black);
  EXPECT_EQ(At(idle, 60, 118), Qt::black);
  EXPECT_EQ(At(idle, 119, 60), kBackground);
  EXPECT_EQ(At(idle, 100, 64), kBackground);
  EXPECT_EQ(Count(idle, IsRed), 0);

  Stick(kTopLeft);
  ASSERT_TRUE(WaitFor([&] {
    return C().Square().Corner(0).IsArmed() && C().Square().StrokePoints().size() >= 3;
  }));
  Settle(200);  // the smoothing has reached the corner
  QImage stroke = Grab();
  // Armed: the triangle (15, 15)-(149, 15)-(15, 149) replaces the rectangle.
  EXPECT_EQ(At(stroke, 100, 64), Qt::black);
  EXPECT_EQ(At(stroke, 148, 15), Qt::black);
  EXPECT_EQ(At(stroke, 118, 60), kBackground);
  for (const Point& p : C().Square().StrokePoints()) {
    EXPECT_GE(CountAround(stroke, p, IsRed), 6) << p.x << "," << p.y;
  }
  const Point last = C().Square().StrokePoints().back();
  EXPECT_TRUE(IsRed(At(stroke, last.x, last.y)));
  EXPECT_EQ(At(stroke, last.x - 3, last.y), Qt::black);  // the dot's own outline
  EXPECT_EQ(At(stroke, last.x + 3, last.y), kBackground);

  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return !C().SomethingInProgress(); }));
  QImage after = Grab();
  EXPECT_EQ(Count(after, IsRed), 0);
  EXPECT_EQ(At(after, 118, 60), Qt::black);
  EXPECT_EQ(At(after, 100, 64), kBackground);
}

// View > 200 %: the picture of a stroke in progress, pixel for pixel, with
// each pixel twice as wide and high; and View > High Contrast, whose lines
// and marks stand out from the ground by at least 7:1 (WCAG's AAA).
TEST_F(Window, AtTwiceTheSizeEveryFeatureIsWhereTwiceItsCoordinatesSay) {
  OpenAndAcquire();
  Stick(kTopLeft);
  ASSERT_TRUE(WaitFor([&] {
    return C().Square().Corner(0).IsArmed() && C().Square().StrokePoints().size() >= 3;
  }));
  Settle(200);
  const QImage small = GrabView();
  ASSERT_EQ(small.size(), QSize(330, 330));
  ASSERT_TRUE(dlg->OnCommand(cmd::kSize200));
  ASSERT_TRUE(WaitFor([&] {
    return dlg->View()->size() == QSize(660, 660) && dlg->height() == dlg->MenuBar()->height() + 660;
  }));
  Settle(200);
  const QImage big = GrabView();
  ASSERT_EQ(big.size(), QSize(660, 660));
  int features = 0, moved = 0, blocks = 0, differ = 0;
  for (int y = 0; y < 330; ++y) {
    for (int x = 0; x < 330; ++x) {
      const QColor c = At(small, x, y);
      int same = 0;
      for (int k = 0; k < 4; ++k) same += At(big, 2 * x + k % 2, 2 * y + k / 2) == c;
      ++blocks;
      differ += same < 4;
      // A line or a dot's pixel: its block, or the block beside it, shows it.
      if (c == kBackground) continue;
      ++features;
      bool near = same > 0;
      for (int k = 0; k < 9 && !near; ++k) {
        const int bx = 2 * x + (k % 3 - 1), by = 2 * y + (k / 3 - 1);
        near = bx >= 0 && by >= 0 && bx < 660 && by < 660 && At(big, bx, by) == c;
      }
      moved += !near;
    }
  }
  EXPECT_GT(features, 2000);
  EXPECT_EQ(moved, 0);
  // Only the dots' round edges and the dotted frames' dots differ at all.
  EXPECT_LT(differ, blocks / 50) << differ << " of " << blocks;
  std::printf("200 %%: %d of %d pixels' blocks differ at all; every one of %d features in place\n",
              differ, blocks, features);
}

// Every size, with the transcript and without, keeps the whole window,
// frame included, inside the work area; a size that cannot fit there gives
// way to the largest that can, which the menu marks, and says so once.
TEST_F(Window, EverySizeKeepsTheFrameOnTheScreenOrFallsBackToTheLargestThatFits) {
  OpenAndAcquire();
  const QRect work = dlg->screen()->availableGeometry();
  const QSize screen = dlg->screen()->geometry().size();
  constexpr int kSizes[] = {cmd::kSize100, cmd::kSize150, cmd::kSize200, cmd::kSize300};
  for (const bool transcript : {false, true}) {
    if (C().GetAppearance().transcript != transcript) {
      ASSERT_TRUE(dlg->OnCommand(cmd::kTranscript));
    }
    for (const int command : kSizes) {
      const int wanted = SizeOf(command);
      SCOPED_TRACE(std::to_string(wanted) + (transcript ? " % with the transcript" : " %"));
      ::testing::internal::CaptureStderr();
      ASSERT_TRUE(dlg->OnCommand(command));
      const int used = C().GetAppearance().sizePercent;
      ASSERT_TRUE(WaitFor([&] {
        return dlg->View()->width() == Scaled(kClientSize, used) && work.contains(dlg->frameGeometry());
      })) << "frame " << dlg->frameGeometry().y() << " " << dlg->frameGeometry().height();
      const std::string said = ::testing::internal::GetCapturedStderr();
      const QMargins frame(dlg->geometry().left() - dlg->frameGeometry().left(),
                           dlg->geometry().top() - dlg->frameGeometry().top(), 0,
                           dlg->frameGeometry().bottom() - dlg->geometry().bottom());
      const auto fits = [&](int percent) {
        return Scaled(ClientHeight(transcript), percent) + dlg->MenuBar()->height() + frame.top() +
                   frame.bottom() <= work.height();
      };
      EXPECT_LE(used, wanted);
      // The largest that fits: the next size up would not have.
      for (const int bigger : kSizes) {
        if (SizeOf(bigger) > used && SizeOf(bigger) <= wanted) {
          EXPECT_FALSE(fits(SizeOf(bigger)));
        }
      }
      for (const int item : kSizes) EXPECT_EQ(dlg->Item(item)->isChecked(), SizeOf(item) == used);
      const std::string line = used == wanted ? "" :
          "tavrel: " + std::to_string(wanted) + " % does not fit on this screen (" +
          std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
          "): the window is at " + std::to_string(used) + " %\n";
      EXPECT_EQ(said, line);
    }
  }
}

TEST_F(Window, HighContrastLinesAndMarksStandOutSevenToOne) {
  OpenAndAcquire();
  ASSERT_TRUE(dlg->OnCommand(cmd::kHighContrast));
  Stick(kTopLeft);
  ASSERT_TRUE(WaitFor([&] {
    return C().Square().Corner(0).IsArmed() && C().Square().StrokePoints().size() >= 3;
  }));
  Settle(200);
  const QImage shown = GrabView();
  // Relative luminance and contrast ratio, as WCAG 2 defines them.
  const auto luminance = [](QColor c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  };
  const auto ratio = [&](QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  const Point dot = C().Square().StrokePoints().back();
  const QColor ground = At(shown, 5, 5), armed = At(shown, 40, 40), outside = At(shown, 250, 160);
  const QColor line = At(shown, 16, 160), mark = At(shown, dot.x, dot.y);
  EXPECT_EQ(ground, QColor(0, 0, 0));
  EXPECT_EQ(outside, ground);
  EXPECT_NE(armed, ground);  // the armed corner is filled
  int frame = 0;
  for (int x = 148; x <= 181; ++x) frame += At(shown, x, 148) != ground;
  EXPECT_GT(frame, 10);  // the centre box's dotted frame
  const QColor dotted = At(shown, 148, 160) != ground ? At(shown, 148, 160) : At(shown, 148, 157);
  for (const QColor& c : {line, mark, dotted}) {
    EXPECT_GE(ratio(c, ground), 7.0) << c.name().toStdString();
    std::printf("high contrast: %s on %s is %.1f:1\n", c.name().toStdString().c_str(),
                ground.name().toStdString().c_str(), ratio(c, ground));
  }
  EXPECT_GE(ratio(line, armed), 7.0);
  EXPECT_GE(ratio(mark, armed), 7.0);
  std::printf("high contrast: the lines on the armed corner's fill %.1f:1, the marks %.1f:1\n",
              ratio(line, armed), ratio(mark, armed));

  // At 150 % a pixel's block is one or two rows high; the fill must still be whole.
  ASSERT_TRUE(dlg->OnCommand(cmd::kSize150));
  ASSERT_TRUE(WaitFor([&] { return dlg->View()->size() == QSize(495, 495); }));
  Settle(200);
  const QImage larger = GrabView();
  int filled = 0, gaps = 0;
  for (int y = 0; y < 330; ++y) {
    if (At(shown, 40, y) != armed) continue;
    for (int by = Scaled(y, 150); by < Scaled(y + 1, 150); ++by, ++filled) gaps += At(larger, 60, by) == ground;
  }
  EXPECT_GT(filled, 50);
  EXPECT_EQ(gaps, 0) << "of " << filled << " rows of the fill at 150 %";
}

TEST_F(Window, NewDotRepaintsOnlyItsOwnBox) {
  OpenAndAcquire();
  Stick(kTopLeft);
  ASSERT_TRUE(WaitFor([&] { return C().Square().StrokePoints().size() >= 2; }));
  Settle();
  PaintSpy spy;
  dlg->View()->installEventFilter(&spy);
  const std::size_t before = C().Square().StrokePoints().size();
  Stick(kTopRight);
  ASSERT_TRUE(WaitFor([&] { return C().Square().StrokePoints().size() >= before + 3; }));
  dlg->View()->removeEventFilter(&spy);
  ASSERT_FALSE(spy.rects.empty());
  for (const QRect& r : spy.rects) EXPECT_EQ(r.size(), QSize(6, 6));
}

TEST_F(Window, QuickGestureDrawsAMagentaDotThatTheEndWipes) {
  OpenAndAcquire();
  Stick(kRightBand);
  ASSERT_TRUE(WaitFor([&] { return C().SpacePending() && !dlg->View()->Dots().empty(); }));
  Settle(100);
  const CSquareView::Dot dot = dlg->View()->Dots().back();
  EXPECT_EQ(dot.colour, kMagenta);
  QImage image = Grab();
  EXPECT_EQ(At(image, dot.p.x, dot.p.y), QColor(255, 0, 255));
  const auto magenta = [](QColor c) { return c == QColor(255, 0, 255); };
  EXPECT_GT(Count(image, magenta), 0);

  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return !C().SomethingInProgress(); }));
  EXPECT_EQ(Count(Grab(), magenta), 0);
  EXPECT_EQ(sink.Text(), " ");
}

TEST_F(Window, MovedSquareShowsTheGreyFrameOfTheAreaApart) {
  const testing::TestDir temp("tavrel-window");
  const fs::path file = temp.path / "square.txt";
  std::string error;
  ASSERT_TRUE(SaveSquareFile(file.string(),
                             {{40, 50, 290, 300}, CSquare::kDefaultEntryRatio, CSquare::kDefaultArmedRatio},
                             error))
      << error;
  Open(file.string());
  QImage image = Grab();
  // The black square at 40..289, the dotted grey area frame still at 15..314.
  EXPECT_EQ(At(image, 40, 150), Qt::black);
  EXPECT_EQ(At(image, 289, 150), Qt::black);
  int grey = 0;
  for (int y = 15; y <= 314; ++y) {
    const QColor c = At(image, 15, y);
    EXPECT_TRUE(c == QColor(125, 125, 125) || c == kBackground) << y;
    grey += c == QColor(125, 125, 125);
  }
  EXPECT_GE(grey, 140);
  EXPECT_LE(grey, 160);
}

TEST_F(Window, TraceSquareThroughTheRealBoxDrawsYellowDotsAndYesMovesTheSquare) {
  OpenAndAcquire();
  bool checked = false;
  // Every traced point lies within the square area here.
  Rect traced{315, 315, 15, 15};
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      return box != nullptr;
    }));
    EXPECT_EQ(box->windowTitle(), "Trace Square");
    EXPECT_EQ(box->text(), CEntryController::kTraceText);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(C().IsTracing());
    // The user traces while the box waits.
    for (const Volts v : {kTopLeft, kTopRight, kBottomRight, kBottomLeft, kTopLeft}) {
      Stick(v);
      Settle(250);
    }
    const auto& dots = dlg->View()->Dots();
    ASSERT_GE(dots.size(), 8u);
    QImage image = Grab();
    // The frame as its window knows it: the widget's may keep what Qt made of
    // the frame while the window manager was still putting it round the box.
    const QRect boxOnScreen = box->windowHandle()->frameGeometry().adjusted(-4, -4, 4, 4);
    // Beside the square, not over the dots.
    EXPECT_FALSE(box->windowHandle()->frameGeometry().intersects(dlg->frameGeometry()))
        << box->x() << " " << dlg->x();
    int seen = 0;
    for (const CSquareView::Dot& d : dots) {
      EXPECT_EQ(d.colour, kYellow);
      traced.left = std::min(traced.left, d.p.x);
      traced.top = std::min(traced.top, d.p.y);
      traced.right = std::max(traced.right, d.p.x);
      traced.bottom = std::max(traced.bottom, d.p.y);
      // Under the box a dot is not on screen.
      if (boxOnScreen.contains(dlg->View()->mapToGlobal(QPoint(d.p.x, d.p.y)))) continue;
      ++seen;
      // A later dot's outline may cross an earlier one where the path doubles back.
      EXPECT_GE(CountAround(image, d.p, IsYellow), 2) << d.p.x << "," << d.p.y;
    }
    EXPECT_GE(seen, 8);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    checked = true;
  });
  dlg->OnDefineSquare();
  ASSERT_TRUE(checked);
  EXPECT_FALSE(C().IsTracing());
  Rect r;
  C().Square().GetSquareRect(r);
  EXPECT_EQ(r, traced);
  EXPECT_LT(traced.left, 60);
  EXPECT_GT(traced.right, 270);
  EXPECT_TRUE(dlg->View()->Dots().empty());
  QImage image = Grab();
  EXPECT_EQ(At(image, traced.left, 150), Qt::black);
  EXPECT_EQ(Count(image, IsYellow), 0);
}

TEST_F(Window, JoystickFailingWhileSettlingTakesTheWaitBoxAwayAndLeavesAUsableWindow) {
  driver.status[0] = -7;
  Open();
  Settle(3000);
  // Nothing comes to wait for: the box would only hide the one saying why.
  EXPECT_EQ(dlg->WaitDlg(), nullptr);
  EXPECT_FALSE(dlg->Timers().IsRunning(CJoystick::kTimerId));
  dlg->ShowDriverError("the joystick failed");
  Settle(100);
  QMessageBox* message = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) message = m;
  }
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), "the joystick failed");
  EXPECT_FALSE(message->isModal());
  EXPECT_TRUE(message->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  // The menu still works.
  EXPECT_TRUE(dlg->MenuBar()->isEnabled());
  EXPECT_FALSE(dlg->MenuBar()->actions().isEmpty());
  dlg->close();
  EXPECT_FALSE(dlg->isVisible());
}

}  // namespace
}  // namespace tavrel
