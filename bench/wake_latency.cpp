// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon a poller that sleeps while the stick rests sees the stick move:
// from the moment a device has a new sample (written to a pipe, as the
// kernel makes an evdev device readable) to the tick that reads it, on the
// window's own timer host and a Qt event loop. Beside it, in the same run,
// the same with a tick every 5 ms (--no-sleep).
//   wake_latency [SECONDS]   (default 20)
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "joystick/clock.h"
#include "joystick/driver.h"
#include "joystick/joystick.h"
#include "joystick/tick_stats.h"
#include "ui/qt_timer_host.h"

namespace tavrel {
namespace {

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct News {
  double x, y;
  std::int64_t writtenNs;
};

// A device whose samples come down a pipe; it notes when each is first read.
class PipeDriver : public AcquisitionDriver {
 public:
  explicit PipeDriver(int fd) : m_fd(fd) {}
  std::int16_t ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t, double& volts) override {
    if (channel == 0) {
      News n{};
      while (read(m_fd, &n, sizeof n) == sizeof n) {
        m_x = n.x;
        m_y = n.y;
        latenciesNs.push_back(NowNs() - n.writtenNs);
      }
    }
    volts = channel == 0 ? m_x : channel == 1 ? m_y : 0.0;
    return 0;
  }
  std::int16_t ReportStatus(std::int16_t status, const char*, std::uint16_t) override {
    return status;
  }
  DriverChange NextChange() override { return {DriverChange::Kind::Event, m_fd}; }

  std::vector<std::int64_t> latenciesNs;

 private:
  int m_fd;
  double m_x = 2.96, m_y = 2.79;
};

struct Figures {
  std::vector<std::int64_t> latenciesNs;
  TickStats ticks;
};

void Measure(bool sleep, double seconds, Figures& out) {
  int p[2];
  if (pipe2(p, O_NONBLOCK | O_CLOEXEC) != 0) std::exit(1);
  PipeDriver driver(p[0]);
  SteadyClock clock;
  QtTimerHost host;
  host.SetStats(&out.ticks);
  CJoystick joystick(driver, clock);
  joystick.SetSleep(sleep);
  joystick.Start(host);
  std::atomic<bool> done{false};
  // Moves now and then, at random times off the tick grid; rests between.
  std::thread writer([&] {
    std::mt19937 rng(7);
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the settle period
    bool far = false;
    while (!done) {
      std::this_thread::sleep_for(std::chrono::microseconds(150'000 + rng() % 200'000));
      far = !far;
      const News n{far ? 4.5 : 2.96, far ? 4.3 : 2.79, NowNs()};
      [[maybe_unused]] const ssize_t w = write(p[1], &n, sizeof n);
    }
  });
  QTimer::singleShot(static_cast<int>(seconds * 1000), [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  done = true;
  writer.join();
  out.latenciesNs = driver.latenciesNs;
  close(p[0]);
  close(p[1]);
}

double Quantile(std::vector<std::int64_t> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return static_cast<double>(v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))]) / 1e6;
}

}  // namespace
}  // namespace tavrel

int main(int argc, char** argv) {
  using namespace tavrel;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  QCoreApplication app(argc, argv);
  for (const bool sleep : {true, false}) {
    Figures f;
    Measure(sleep, seconds, f);
    std::printf("wake_latency: %s, %zu moves in %.0f s: from a new sample to the tick that reads "
                "it median %.2f ms, 99th percentile %.2f ms, max %.2f ms; %s\n",
                sleep ? "asleep at rest" : "--no-sleep", f.latenciesNs.size(), seconds,
                Quantile(f.latenciesNs, 0.5), Quantile(f.latenciesNs, 0.99),
                Quantile(f.latenciesNs, 1.0), f.ticks.Summary().c_str());
  }
  return 0;
}
