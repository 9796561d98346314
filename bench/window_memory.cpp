// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's memory over an hour of use, on simulated time: the real
// window (under Xvfb) on a generated trace that types for an hour, its
// poller ticked as fast as it goes, every repaint done. Prints the resident
// memory after warm-up, at its highest, at the end, and the peak; fails
// when the text typed is not exactly the text generated, or when memory
// grows by more than 2 MB after warm-up.
//   window_memory [MINUTES]      (default 60)
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_stats.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "output/event_output.h"
#include "output/sinks/text/text_sink.h"
#include "tools/trace_generator.h"
#include "ui/entry_app.h"

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 60;
  const std::int64_t startNs = tavrel::MonotonicNs();
  // Typing for the whole time: phrases one after another.
  std::string text;
  const char* phrases[] = {"my watch fell in the water. ", "prevailing wind from the east. ",
                           "never too rich and never too thin. ", "breathing is difficult. "};
  std::string trace, error;
  for (int i = 0;; ++i) {
    text += phrases[i % 4];
    if (i % 8 != 7) continue;
    if (!tavrel::GenerateTrace(text, {}, trace, error)) {
      std::fprintf(stderr, "window_memory: %s\n", error.c_str());
      return 1;
    }
    const std::size_t last = trace.rfind('\n', trace.size() - 2) + 1;
    if (std::stod(trace.substr(last)) >= minutes * 60000.0) break;
  }
  std::istringstream in(trace);
  tavrel::Trace parsed;
  std::vector<std::string> errors;
  if (!tavrel::ParseTrace(in, "generated", parsed, errors)) return 1;

  tavrel::CEntryApp app(argc, argv);
  tavrel::ManualClock clock(0);
  std::ostringstream reports;
  tavrel::ReplayDriver driver(std::move(parsed), clock, 0, reports);
  tavrel::TextSink sink;
  tavrel::CEventOutput output(sink);
  tavrel::LoopTimerHost host(clock);
  tavrel::CEntryDlg::Parts parts;
  parts.driver = &driver;
  parts.clock = &clock;
  parts.output = &output;
  parts.timerHost = &host;
  tavrel::CEntryDlg dlg(parts);
  dlg.OnInitDialog();
  dlg.show();
  // To the trace's end, so that all of its text has been typed.
  const std::uint32_t endMs = driver.LastTimeMs() + 1000;
  double warm = 0, highest = 0;
  std::uint32_t nextMinute = 60000;
  host.Run([&] {
    QCoreApplication::processEvents();
    if (clock.TickCount() >= nextMinute) {
      const double mb = tavrel::ResidentMb();
      if (nextMinute == 5 * 60000u || (warm == 0 && nextMinute >= endMs)) warm = mb;
      if (highest < mb) highest = mb;
      nextMinute += 60000;
    }
    return clock.TickCount() < endMs;
  });
  const double end = tavrel::ResidentMb();
  std::printf("window_memory: %d simulated minutes in %.1f s, %zu characters typed; resident %.1f MB "
              "after 5 minutes, at most %.1f MB, %.1f MB at the end (%+.1f MB after warm-up); peak %.1f MB\n",
              minutes, static_cast<double>(tavrel::MonotonicNs() - startNs) / 1e9, sink.Text().size(),
              warm, highest, end, end - warm, tavrel::PeakMemoryMb());
  if (sink.Text() != text) {
    std::fprintf(stderr, "window_memory: the window typed %zu characters that differ from the "
                 "%zu generated\n", sink.Text().size(), text.size());
    return 1;
  }
  if (highest - warm > 2.0) {
    std::fprintf(stderr, "window_memory: memory grew by %.1f MB after warm-up\n", highest - warm);
    return 1;
  }
  return 0;
}
