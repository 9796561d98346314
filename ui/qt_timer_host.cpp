#include "ui/qt_timer_host.h"

#include <QTimer>
#include <chrono>

namespace tavrel {

QtTimerHost::QtTimerHost() = default;
QtTimerHost::~QtTimerHost() = default;

bool QtTimerHost::StartTimer(int id, std::uint32_t periodMs, TimerCallback callback) {
  if (!callback || periodMs == 0 || periodMs > 1000u * 3600u) return false;
  std::unique_ptr<QTimer>& timer = m_timers[id];
  if (!timer) timer = std::make_unique<QTimer>();
  timer->disconnect();
  // A coarse timer wanders by up to 5 % and showed 15 ms gaps.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(static_cast<int>(periodMs));
  QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, callback] {
    if (m_stats) {
      m_stats->Tick(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
    }
    callback();
  });
  timer->start();
  return timer->isActive();
}

void QtTimerHost::StopTimer(int id) {
  // Only stopped: this may run inside the timer's own timeout.
  if (auto it = m_timers.find(id); it != m_timers.end()) it->second->stop();
}

bool QtTimerHost::IsRunning(int id) const {
  const auto it = m_timers.find(id);
  return it != m_timers.end() && it->second->isActive();
}

}  // namespace tavrel
