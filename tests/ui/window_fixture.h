// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a scripted joystick on the real clock, the
// main window made and shown as the program makes it, and what is really on
// screen. The tests run on a private Xvfb with openbox.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <typeinfo>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/joystick.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/text/text_sink.h"
#include "tests/fakes/scripted_driver.h"
#include "ui/entry_dlg.h"
#include "ui/square_view.h"

namespace tavrel::testing {

// Stick positions as the three channel voltages.
struct Volts {
  double x, y;
};
constexpr Volts kRest{2.96, 2.79};
constexpr Volts kTopLeft{1.4, 4.35};
constexpr Volts kTopRight{4.52, 4.35};
constexpr Volts kBottomRight{4.52, 1.23};
constexpr Volts kBottomLeft{1.4, 1.23};
constexpr Volts kRightBand{4.52, 2.79};

inline const QColor kBackground = QColor::fromRgb(CSquareView::kBackground);

inline bool WaitFor(const std::function<bool()>& done, int ms = 4000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qSleep(2);
  }
  return true;
}

// Lets pending repaints reach the screen.
inline void Settle(int ms = 60) { WaitFor([] { return false; }, ms); }

inline bool IsRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
inline bool IsYellow(QColor c) { return c == QColor(255, 255, 0); }

// Runs `script` from inside the loop of the next modal box of type T, once
// it is up. It looks without blocking, so no loop is held open meanwhile.
template <typename T>
void WhenModal(std::function<void(T*)> script, int triesLeft = 400) {
  QTimer::singleShot(10, [script, triesLeft] {
    T* box = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (box && box->isVisible()) {
      script(box);
    } else if (triesLeft > 0) {
      WhenModal<T>(script, triesLeft - 1);
    } else {
      ADD_FAILURE() << "no " << typeid(T).name() << " came up";
    }
  });
}

inline QPushButton* ButtonOf(QDialog* box, const QString& text) {
  for (QPushButton* b : box->findChildren<QPushButton*>()) {
    if (b->text().remove('&') == text) return b;
  }
  return nullptr;
}

// Records the rectangles the square's paint events cover.
class PaintSpy : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
  std::vector<QRect> rects;
};

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    s_lastMovePoint = {0, 0};
    s_dwellStartTick = 0;
  }
  void TearDown() override { dlg.reset(); }

  // `adjust` changes the parts before the window is made.
  void Open(const std::string& squarePath = {},
            const std::function<void(CEntryDlg::Parts&)>& adjust = {}) {
    CEntryDlg::Parts parts;
    parts.driver = &driver;
    parts.clock = &clock;
    parts.output = &output;
    parts.squarePath = squarePath;
    parts.router = &router;
    parts.practice = practice;
    parts.settings = settings;
    if (adjust) adjust(parts);
    dlg = std::make_unique<CEntryDlg>(parts);
    dlg->OnInitDialog();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
  }
  void OpenAndAcquire() {
    Open();
    ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 5000));
    // The filter fills 14 samples after the settle tick.
    Settle(150);
  }
  void Stick(Volts v) {
    driver.volts[0] = v.x;
    driver.volts[1] = v.y;
  }
  const CEntryController& C() const { return *dlg->Controller(); }

  // What the screen shows of the client area below the menu bar.
  QImage Grab() {
    Settle();
    const QPoint at = dlg->View()->mapTo(dlg.get(), QPoint(0, 0));
    return dlg->screen()
        ->grabWindow(dlg->winId(), at.x(), at.y(), CSquareView::kClientSize,
                     CSquareView::kClientSize)
        .toImage();
  }
  // The whole client area below the menu bar, at whatever size it is.
  QImage GrabView() {
    Settle();
    const QPoint at = dlg->View()->mapTo(dlg.get(), QPoint(0, 0));
    return dlg->screen()
        ->grabWindow(dlg->winId(), at.x(), at.y(), dlg->View()->width(), dlg->View()->height())
        .toImage();
  }
  static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
  // Pixels of the 4 by 4 inside of the dot at p.
  static int CountAround(const QImage& image, Point p, const std::function<bool(QColor)>& which) {
    int n = 0;
    for (int dy = -2; dy <= 1; ++dy)
      for (int dx = -2; dx <= 1; ++dx) n += which(image.pixelColor(p.x + dx, p.y + dy)) ? 1 : 0;
    return n;
  }
  static int Count(const QImage& image, const std::function<bool(QColor)>& which) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += which(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }

  ScriptedDriver driver;
  SteadyClock clock;
  TextSink sink;
  KeyRouter router{sink};
  CEventOutput output{router};
  PracticeSetup practice;
  SettingsKeeper* settings = nullptr;  // File > Remember Settings' file
  std::unique_ptr<CEntryDlg> dlg;
};

}  // namespace tavrel::testing
