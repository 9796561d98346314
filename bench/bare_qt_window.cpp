// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the window benchmarks: a bare Qt 6 Widgets program with
// one shown 330 x 330 window and one 5 ms Qt::PreciseTimer doing nothing.
// It prints what `tavrel --stats` prints, in the same words, so the two can
// be read side by side:
//   bare_qt_window SECONDS
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/process_stats.h"
#include "joystick/tick_stats.h"

namespace {

class Square : public QWidget {
 public:
  explicit Square(std::int64_t startNs) : m_startNs(startNs) { setFixedSize(330, 330); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawRect(15, 15, 299, 299);
    if (m_first) {
      m_first = false;
      const std::int64_t now = tavrel::MonotonicNs();
      std::fprintf(stderr, "tavrel: stats: first frame painted %.1f ms after start (monotonic %.3f ms)\n",
                   static_cast<double>(now - m_startNs) / 1e6, static_cast<double>(now) / 1e6);
    }
  }

 private:
  std::int64_t m_startNs;
  bool m_first = true;
};

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t startNs = tavrel::MonotonicNs();
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  QApplication app(argc, argv);
  Square window(startNs);
  window.setWindowTitle("bare");
  window.show();
  tavrel::TickStats ticks;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ticks.Tick(tavrel::MonotonicNs()); });
  timer.start(5);
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  app.exec();
  std::fprintf(stderr, "%s\n", tavrel::StatsReport(ticks, startNs).c_str());
  return 0;
}
