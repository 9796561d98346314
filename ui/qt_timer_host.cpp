// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_timer_host.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <ctime>

namespace tavrel {
namespace {

std::int64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

timespec ToTimespec(std::int64_t ns) {
  return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

struct QtTimerHost::Timer {
  TimerCallback callback = nullptr;
  std::int64_t periodNs = 0;
  std::int64_t originNs = 0;  // the grid: originNs + n periods
  std::int64_t next = 0;      // the grid's index of the next expiration
  bool armed = false;         // whether one is to come at all
  std::int64_t last = 0;      // the index of the last tick
  bool running = false;
  bool paused = false;
  int tfd = -1;
  std::unique_ptr<QSocketNotifier> ticks;
  std::unique_ptr<QSocketNotifier> news;  // the fd a pause waits for
  int newsFd = -1;
  ~Timer() {
    ticks.reset();
    if (tfd >= 0) close(tfd);
  }
};

QtTimerHost::QtTimerHost() = default;
QtTimerHost::~QtTimerHost() = default;

void QtTimerHost::Arm(Timer& t, std::int64_t index) {
  itimerspec setting{};
  setting.it_interval = ToTimespec(t.periodNs);
  // A time already past expires at once.
  setting.it_value = ToTimespec(t.originNs + index * t.periodNs);
  timerfd_settime(t.tfd, TFD_TIMER_ABSTIME, &setting, nullptr);
  t.next = index;
  t.armed = true;
}

void QtTimerHost::Disarm(Timer& t) {
  if (t.tfd < 0) return;
  const itimerspec none{};
  timerfd_settime(t.tfd, 0, &none, nullptr);
  t.armed = false;
}

bool QtTimerHost::StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) {
  if (!callback || periodMs == 0 || periodMs > 1000u * 3600u) return false;
  std::unique_ptr<Timer>& slot = m_timers[id];
  if (!slot) slot = std::make_unique<Timer>();
  Timer& t = *slot;
  t.callback = callback;
  t.periodNs = std::int64_t{periodMs} * 1'000'000;
  t.paused = false;
  if (t.news) t.news->setEnabled(false);
  if (t.tfd < 0) {
    t.tfd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (t.tfd < 0) return false;
    t.ticks = std::make_unique<QSocketNotifier>(t.tfd, QSocketNotifier::Read);
    QObject::connect(t.ticks.get(), &QSocketNotifier::activated, t.ticks.get(), [this, &t] {
      std::uint64_t expirations = 0;
      if (read(t.tfd, &expirations, sizeof expirations) != sizeof expirations || expirations == 0) {
        return;
      }
      // Ticks missed while the loop was busy are dropped, as Qt's timers do.
      t.last = t.next + static_cast<std::int64_t>(expirations) - 1;
      t.next = t.last + 1;
      if (t.news) t.news->setEnabled(false);
      Fire(t);
    });
  }
  t.originNs = NowNs();
  t.last = 0;
  Arm(t, 1);
  t.running = true;
  return true;
}

void QtTimerHost::Fire(Timer& t) {
  t.paused = false;
  if (m_stats) m_stats->Tick(NowNs());
  t.callback();
}

void QtTimerHost::StopTimer(int id) {
  // Only stopped: this may run inside the timer's own tick.
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  Timer& t = *it->second;
  t.running = false;
  t.paused = false;
  Disarm(t);
  if (t.news) t.news->setEnabled(false);
}

bool QtTimerHost::PauseTimer(int id, int fd, std::uint32_t ticks) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end() || !it->second->running) return false;
  Timer& t = *it->second;
  if (ticks == 0) {
    Disarm(t);
  } else {
    Arm(t, t.last + ticks);
  }
  if (fd >= 0) {
    if (!t.news || t.newsFd != fd) {
      t.news = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      t.newsFd = fd;
      QObject::connect(t.news.get(), &QSocketNotifier::activated, t.news.get(),
                       [this, id] { ResumeTimer(id); });
    }
    t.news->setEnabled(true);
  }
  t.paused = true;
  if (m_stats) m_stats->Slept();
  return true;
}

void QtTimerHost::ResumeTimer(int id) {
  const auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  Timer& t = *it->second;
  if (t.news) t.news->setEnabled(false);
  if (!t.running || !t.paused) return;
  t.paused = false;
  // The first tick of the grid after now; one already due goes at once.
  std::int64_t next = (NowNs() - t.originNs) / t.periodNs + 1;
  if (t.armed && t.next < next) next = t.next;
  Arm(t, next);
}

bool QtTimerHost::IsRunning(int id) const {
  const auto it = m_timers.find(id);
  return it != m_timers.end() && it->second->running;
}

bool QtTimerHost::IsPaused(int id) const {
  const auto it = m_timers.find(id);
  return it != m_timers.end() && it->second->paused;
}

}  // namespace tavrel
