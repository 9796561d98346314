// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The poller's cost: one running tick, and a long trace replayed on
// simulated time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/driver.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "joystick/timer_host.h"
#include "output/event_output.h"
#include "recognition/view.h"

namespace {

using namespace tavrel;

// A stick circling slowly, so the average, the move test and the switch
// all have work to do; positions precomputed so the figure is the poller's.
class CirclingDriver : public AcquisitionDriver {
 public:
  CirclingDriver() {
    for (std::size_t i = 0; i < kSteps; ++i) {
      const double a = 2 * M_PI * static_cast<double>(i) / kSteps;
      m_x[i] = 2.96 + std::cos(a);
      m_y[i] = 2.79 + std::sin(a);
    }
  }
  std::int16_t ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t, double& v) override {
    if (channel == 0) m_step = (m_step + 1) % kSteps;
    v = channel == 0 ? m_x[m_step] : channel == 1 ? m_y[m_step] : (m_step < kSteps / 2 ? 5.0 : 0.0);
    return 0;
  }
  std::int16_t ReportStatus(std::int16_t s, const char*, std::uint16_t) override { return s; }

 private:
  static constexpr std::size_t kSteps = 400;
  double m_x[kSteps], m_y[kSteps];
  std::size_t m_step = 0;
};

class IdleHost : public TimerHost {
 public:
  bool StartTimer(int, std::uint32_t, TimerCallback) override { return true; }
  void StopTimer(int) override {}
};

void Empty(std::int32_t x, std::int32_t y) { benchmark::DoNotOptimize(x + y); }

void BM_PollerTick(benchmark::State& state) {
  CirclingDriver driver;
  ManualClock clock(1);
  IdleHost host;
  CJoystick joystick(driver, clock);
  for (JoystickEvent e : {JoystickEvent::Acquired, JoystickEvent::Sample, JoystickEvent::Move,
                          JoystickEvent::SwitchDown, JoystickEvent::SwitchUp}) {
    joystick.SetHandler(Slot(e), Empty);
  }
  joystick.Start(host);
  for (int i = 0; i < 600; ++i) {  // through the settle period and the filling
    clock.Advance(5);
    joystick.OnTimer();
  }
  for (auto _ : state) {
    clock.Advance(5);
    joystick.OnTimer();
  }
}
BENCHMARK(BM_PollerTick);

// The tick as the program runs it: the entry controller's text-entry
// handlers registered, the stick circling through corners and bands.
void BM_PollerTickWithTextEntry(benchmark::State& state) {
  struct : View {
    void DrawDot(Point, Rgb) override {}
    void Invalidate() override {}
  } view;
  struct : InputSink {
    void Send(const InputRecord& r) override { benchmark::DoNotOptimize(&r); }
  } sink;
  struct : Prompts {
    Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
    bool ChooseSaveFile(const FileChoice&, std::string&) override { return false; }
    bool ChooseOpenFile(const FileChoice&, std::string&) override { return false; }
    void ShowError(const std::string&) override {}
  } prompts;
  CirclingDriver driver;
  ManualClock clock(1);
  IdleHost host;
  CEventOutput output(sink);
  CEntryController controller(view, clock, output, prompts);
  CJoystick joystick(driver, clock);
  controller.RegisterHandlers(joystick);
  joystick.Start(host);
  for (int i = 0; i < 600; ++i) {
    clock.Advance(5);
    joystick.OnTimer();
  }
  for (auto _ : state) {
    clock.Advance(5);
    joystick.OnTimer();
  }
}
BENCHMARK(BM_PollerTickWithTextEntry);

// One hour of samples, one line per 5 ms.
Trace LongTrace() {
  std::ostringstream text;
  for (int t = 0; t <= 3600 * 1000; t += 5) {
    const double a = t / 1000.0;
    text << t << ' ' << 2.96 + std::cos(a) << ' ' << 2.79 + std::sin(a) << ' '
         << ((t / 2000) % 2 ? 5.0 : 0.0) << '\n';
  }
  std::istringstream in(text.str());
  Trace trace;
  std::vector<std::string> errors;
  ParseTrace(in, "bench", trace, errors);
  return trace;
}

void BM_ReplayHourOfTrace(benchmark::State& state) {
  const Trace trace = LongTrace();
  std::uint64_t ticks = 0;
  for (auto _ : state) {
    ManualClock clock(0);
    std::ostringstream report;
    ReplayDriver driver(trace, clock, 0, report);
    LoopTimerHost host(clock);
    CJoystick joystick(driver, clock);
    for (JoystickEvent e : {JoystickEvent::Acquired, JoystickEvent::Sample, JoystickEvent::Move,
                            JoystickEvent::SwitchDown, JoystickEvent::SwitchUp}) {
      joystick.SetHandler(Slot(e), Empty);
    }
    joystick.Start(host);
    const std::uint32_t last = driver.LastTimeMs();
    ticks += host.Run([&] { return clock.TickCount() <= last; });
  }
  state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  // Each tick stands for 5 ms of real time.
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(ticks) * 0.005, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayHourOfTrace)->Unit(benchmark::kMillisecond);

}  // namespace
