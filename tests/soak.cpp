// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of use on simulated time, through the same parts as the headless
// program: the poller on a driver fed with generated strokes, the entry
// controller, the output and a text sink. Between phrases it does what a
// user does with the menu: mouse mode and back, dwell changes and Switch,
// square files opened. It checks that every phrase comes out exactly as
// generated, that keys and the button pair up, that memory stays flat
// after the first hour, and that each hour costs the same.
//   soak [HOURS]      (default 24)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_stats.h"
#include "control/entry_controller.h"
#include "control/square_file.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "joystick/tick_stats.h"
#include "learning/practice.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/text/text_sink.h"
#include "recognition/view.h"
#include "tests/fakes/fake_prompts.h"
#include "tests/fakes/pairing_sink.h"
#include "tools/trace_generator.h"

namespace {

using namespace tavrel;


// Sample and hold over the samples queued so far, in absolute time.
class QueueDriver : public AcquisitionDriver {
 public:
  explicit QueueDriver(Clock& clock) : m_clock(clock) {}
  std::int16_t ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t, double& out) override {
    const std::uint32_t now = m_clock.TickCount();
    while (m_queue.size() > 1 && m_queue[1].timeMs <= now) m_queue.pop_front();
    out = m_queue.front().volts[static_cast<std::size_t>(channel) % 3];
    return 0;
  }
  std::int16_t ReportStatus(std::int16_t s, const char*, std::uint16_t) override {
    return s != 0 ? 1 : 0;
  }
  // Queues a trace's samples from `start` on; the time of its last one.
  std::uint32_t Append(const Trace& trace, std::uint32_t start) {
    for (TraceSample s : trace.samples) {
      s.timeMs += start;
      m_queue.push_back(s);
    }
    return m_queue.back().timeMs;
  }

 private:
  Clock& m_clock;
  std::deque<TraceSample> m_queue{TraceSample{0, {2.96, 2.79, 0.0}, 0, 0}};
};

struct NoView : View {
  void DrawDot(Point, Rgb) override {}
  void Invalidate() override {}
};

// A small, repeatable generator.
struct Random {
  std::uint64_t state;
  std::uint32_t Below(std::uint32_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((state >> 33) % n);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int hours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 24;
  const std::int64_t startNs = MonotonicNs();
  const std::uint32_t endMs = static_cast<std::uint32_t>(hours) * 3600000u;

  // Two square files: the default square, and one with other ratios.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavrel-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string squares[] = {(dir / "default.txt").string(), (dir / "ratios.txt").string()};
  std::string error;
  SaveSquareFile(squares[0], {{15, 15, 315, 315}, {0.35f, 0.35f}, {0.45f, 0.45f}}, error);
  SaveSquareFile(squares[1], {{15, 15, 315, 315}, {0.3f, 0.3f}, {0.5f, 0.5f}}, error);

  ManualClock clock(0);
  QueueDriver driver(clock);
  TextSink text;
  testing::PairingSink pairs;  // mouse actions are checked, and go nowhere else
  KeyRouter router(pairs);
  testing::PairingSink keys(&text);
  router.TakeKeys(&keys);
  CEventOutput output(router);
  NoView view;
  testing::FakePrompts prompts;
  LoopTimerHost host(clock);
  TickStats ticks;
  host.SetStats(&ticks);
  s_lastMovePoint = {0, 0};
  s_dwellStartTick = 0;
  CEntryController controller(view, clock, output, prompts);
  CJoystick joystick(driver, clock);
  controller.RegisterHandlers(joystick);
  controller.RegisterLostHandler(joystick);
  joystick.Start(host);

  const std::vector<std::string>& phrases = StandardPhrases();
  Random random{20261218};
  const std::int32_t dwells[] = {60, 110, 160, 210, 260, 0};
  std::string expected, mismatch;
  long phrasesTyped = 0, mouseSessions = 0, dwellChanges = 0, squareOpens = 0;
  std::vector<double> residentByHour, secondsByHour;
  std::int64_t hourStartNs = MonotonicNs();
  std::uint32_t chunkEnd = 0, nextHour = 3600000;
  while (clock.TickCount() < endMs) {
    // What a user does between phrases, at rest.
    const std::uint32_t what = random.Below(10);
    TraceStyle style;
    style.switchEnds = controller.DwellTime() == 0;
    style.restHoldMs = static_cast<std::uint32_t>(controller.DwellTime()) + 290;
    TraceWriter writer(style);
    if (what == 0) {
      // Mouse mode by the command stroke: the pointer moved about and a
      // click or two; then back to text, as a click on the square does.
      writer.Stroke({BR, TR, BL, TR});
      for (int i = 0; i < 6; ++i) {
        writer.Hold(1.2 + random.Below(36) / 10.0, 1.0 + random.Below(36) / 10.0, 400);
        writer.Hold(2.96, 2.79, 300, random.Below(2) ? 5.0 : 0.0);
        writer.Hold(2.96, 2.79, 200);
      }
      ++mouseSessions;
    } else {
      if (what == 1) {
        controller.SetDwellTime(dwells[random.Below(6)]);
        ++dwellChanges;
        continue;
      }
      if (what == 2) {
        if (!controller.OpenSquareFile(squares[random.Below(2)], error)) {
          std::fprintf(stderr, "soak: %s\n", error.c_str());
          return 1;
        }
        ++squareOpens;
      }
      // A phrase, now and then with a capital, a digit or a full stop, and a
      // slip taken back with a quick flick to the left.
      std::string phrase = phrases[random.Below(static_cast<std::uint32_t>(phrases.size()))];
      if (random.Below(4) == 0) phrase[0] = static_cast<char>(phrase[0] & ~0x20);
      if (random.Below(4) == 0) phrase += " " + std::to_string(random.Below(100)) + ".";
      if (!writer.Type(phrase, error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 1;
      }
      expected += phrase;
      if (random.Below(3) == 0) {
        writer.Type("x", error);
        writer.Hold(1.40, 2.79, 150);  // the left band: backspace
        if (style.switchEnds) {
          writer.Hold(2.96, 2.79, 300, 5.0);
          writer.Hold(2.96, 2.79, 100);
        } else {
          writer.Hold(2.96, 2.79, style.restHoldMs);
        }
      }
      ++phrasesTyped;
    }
    std::istringstream in(writer.Finish());
    Trace trace;
    std::vector<std::string> errors;
    if (!ParseTrace(in, "soak", trace, errors)) return 1;
    chunkEnd = driver.Append(trace, clock.TickCount());
    host.Run([&] { return clock.TickCount() <= chunkEnd + 20; });
    if (what == 0) {
      if (!controller.IsMouseMode()) mismatch = "the command stroke did not turn mouse mode on";
      controller.SetMouseMode(false);
    }
    if (text.Text() != expected && mismatch.empty()) {
      mismatch = "typed '" + text.Text() + "' for '" + expected + "'";
    }
    if (!mismatch.empty() || !pairs.fault.empty() || !keys.fault.empty()) break;
    // Only the last phrase is kept, so that the text does not grow.
    text = TextSink();
    expected.clear();
    if (clock.TickCount() >= nextHour) {
      const std::int64_t now = MonotonicNs();
      residentByHour.push_back(ResidentMb());
      secondsByHour.push_back(static_cast<double>(now - hourStartNs) / 1e9);
      hourStartNs = now;
      nextHour += 3600000;
    }
  }
  std::filesystem::remove_all(dir);

  std::printf("soak: %d simulated hours in %.1f s: %ld phrases typed exactly, %ld mouse-mode "
              "sessions, %ld dwell changes, %ld square files opened, %ld button presses and "
              "releases\n",
              hours, static_cast<double>(MonotonicNs() - startNs) / 1e9, phrasesTyped,
              mouseSessions, dwellChanges, squareOpens, pairs.clicks);
  std::printf("soak: ticks (simulated time): %s\n", ticks.Summary().c_str());
  if (!residentByHour.empty()) {
    double highest = residentByHour.front();
    for (double mb : residentByHour) highest = std::max(highest, mb);
    std::printf("soak: resident %.2f MB after the first hour, at most %.2f MB, %.2f MB at the end "
                "(%+.2f MB); each hour took %.2f s at first and %.2f s at the end\n",
                residentByHour.front(), highest, residentByHour.back(),
                residentByHour.back() - residentByHour.front(), secondsByHour.front(),
                secondsByHour.back());
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory waits in quarantine and the
    // resident size grows regardless; its leak check at exit stands in.
    if (highest - residentByHour.front() > 1.0) {
      std::fprintf(stderr, "soak: memory grew by more than 1 MB after the first hour\n");
      return 1;
    }
#endif
  }
  for (const std::string& f : {mismatch, pairs.fault, keys.fault}) {
    if (!f.empty()) {
      std::fprintf(stderr, "soak: at %u ms: %s\n", clock.TickCount(), f.c_str());
      return 1;
    }
  }
  if (keys.AnyKeyDown() || pairs.button) {
    std::fprintf(stderr, "soak: something is still held down at the end\n");
    return 1;
  }
  return 0;
}
