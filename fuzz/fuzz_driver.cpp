// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The poller and the entry controller fed whatever the driver could say:
// any voltages (NaN, infinities, huge values), failing statuses, a flapping
// switch, jumps of the clock, restarts after a failure, mode and dwell
// changes, and Define Square with its question open. Nothing may be
// undefined, and the keys and the button must pair up: no key pressed
// twice or released unpressed, none still down after a tick, and no button
// held once the controller is gone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/driver.h"
#include "joystick/joystick.h"
#include "output/event_output.h"
#include "recognition/view.h"
#include "tests/fakes/fake_prompts.h"
#include "tests/fakes/manual_timer_host.h"
#include "tests/fakes/pairing_sink.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_driver: %s\n", what);
  std::abort();
}

struct Bytes {
  const std::uint8_t* p;
  std::size_t n;
  std::uint8_t Next() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
};

class FuzzDriver : public AcquisitionDriver {
 public:
  std::int16_t ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t, double& out) override {
    const auto c = static_cast<std::size_t>(channel) % 3;
    out = volts[c];
    return status[c];
  }
  std::int16_t ReportStatus(std::int16_t s, const char*, std::uint16_t) override {
    return s != 0 ? 1 : 0;
  }
  double volts[3] = {2.96, 2.79, 0.0};
  std::int16_t status[3] = {};
};

struct NoView : View {
  void DrawDot(Point, Rgb) override {}
  void Invalidate() override {}
};

double Special(Bytes& b) {
  switch (b.Next() % 10) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return std::numeric_limits<double>::max();
    case 4: return -std::numeric_limits<double>::max();
    case 5: return std::numeric_limits<double>::denorm_min();
    case 6: return -0.0;
    case 7: return 1e12 * (b.Next() - 128);
    default: return (static_cast<int>(b.Next()) * 256 + b.Next() - 32768) / 327.68;  // +-100 V
  }
}

// Where strokes happen: the rest position, the corners and the side bands.
constexpr double kPlaces[][2] = {{2.96, 2.79}, {1.40, 4.35}, {4.52, 4.35}, {4.52, 1.23},
                                 {1.40, 1.23}, {4.52, 2.79}, {1.40, 2.79}};

struct Run {
  explicit Run(Bytes& bytes) : b(bytes) {
    sink.onFault = [](const char* what) { Fail(what); };
    s_lastMovePoint = {0, 0};
    s_dwellStartTick = 0;
    clock.Set(static_cast<std::uint32_t>(b.Next()) << 24);  // near a wrap, sometimes
    controller = std::make_unique<CEntryController>(view, clock, output, prompts);
    controller->RegisterHandlers(joystick);
    controller->RegisterLostHandler(joystick);
    prompts.whileOpen = [this](int asked) {
      // Ticks while the question waits, as the real box's loop lets them in.
      if (asked < 4) Ticks(b.Next() % 64);
    };
    joystick.Start(host);
  }
  ~Run() {
    controller.reset();  // releases a held button
    if (sink.button) Fail("the button is still held after the end");
    if (sink.AnyKeyDown()) Fail("a key is still down after the end");
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(CJoystick::kPeriodMs);
      host.Fire();
      if (sink.AnyKeyDown()) Fail("a key is still down after a tick");
    }
  }
  void Step() {
    const std::uint8_t op = b.Next();
    switch (op % 12) {
      case 0: case 1: case 2: case 3: {
        const auto& place = kPlaces[b.Next() % 7];
        driver.volts[0] = place[0];
        driver.volts[1] = place[1];
        break;
      }
      case 4: driver.volts[0] = Special(b); break;
      case 5: driver.volts[1] = Special(b); break;
      case 6: driver.volts[2] = b.Next() & 1 ? 5.0 : Special(b); break;
      case 7: driver.status[b.Next() % 3] = static_cast<std::int16_t>(b.Next() - 128); break;
      case 8:
        for (std::int16_t& s : driver.status) s = 0;
        if (!joystick.IsPolling()) joystick.Start(host);  // as --reconnect does
        break;
      case 9:
        if (op & 0x10) {
          controller->SetMouseMode(op & 0x20);
        } else {
          controller->SetDwellTime((b.Next() * 8) % (CEntryController::kMaxDwellMs + 1));
        }
        break;
      case 10: clock.Advance(static_cast<std::uint32_t>(b.Next()) * 997); break;
      case 11:
        prompts.answers = {static_cast<Prompts::Answer>(b.Next() % 3),
                           static_cast<Prompts::Answer>(b.Next() % 3)};
        prompts.asked.clear();
        controller->OnDefineSquare();
        break;
    }
    Ticks(b.Next() % 48);
  }

  Bytes& b;
  ManualClock clock;
  FuzzDriver driver;
  testing::ManualTimerHost host;
  testing::PairingSink sink;
  CEventOutput output{sink};
  NoView view;
  testing::FakePrompts prompts;
  CJoystick joystick{driver, clock};
  std::unique_ptr<CEntryController> controller;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  Run run(bytes);
  // Past the settle period first, so that most inputs reach text entry.
  run.Ticks(static_cast<int>(CJoystick::kSettleMs / CJoystick::kPeriodMs) + 20);
  while (bytes.n > 0) run.Step();
  return 0;
}
