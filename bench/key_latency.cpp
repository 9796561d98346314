// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key latency in another X client that holds the focus, three ways in one
// run (make bench runs it under its own Xvfb):
//   raw      XTestFakeKeyEvent and XFlush, the floor
//   sink     from the call that sends a key record through the XTest sink
//   gesture  from the start of the poller tick whose sample completes a
//            gesture (a quick space, ended by the dwell) to its KeyPress
//   pick     the same for a word completion's pick (after "t", "the" at the
//            top left), to the KeyPress of its first letter
// Prints the median, 99th percentile and maximum of each.
//   key_latency [COUNT]      (default 500 of each)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/driver.h"
#include "joystick/joystick.h"
#include "joystick/timer_host.h"
#include "output/event_output.h"
#include "output/input_record.h"
#include "output/sinks/xtest/xtest_sink.h"
#include "recognition/view.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window that holds the focus, on a connection of its own.
struct Receiver {
  Display* d = nullptr;
  bool Open() {
    d = XOpenDisplay(nullptr);
    if (!d) return false;
    XSetWindowAttributes attrs{};
    attrs.override_redirect = True;
    attrs.event_mask = KeyPressMask | StructureNotifyMask | FocusChangeMask;
    const Window w = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 200, 200, 0, CopyFromParent,
                                   InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask,
                                   &attrs);
    XMapRaised(d, w);
    for (XEvent e;;) {
      XNextEvent(d, &e);
      if (e.type == MapNotify) XSetInputFocus(d, w, RevertToParent, CurrentTime);
      if (e.type == FocusIn) return true;
    }
  }
  void WaitKeyPress() {
    XEvent e;
    do XNextEvent(d, &e);
    while (e.type != KeyPress);
  }
};

struct Quantiles {
  std::vector<double> us;
  void Add(Clock::time_point t0, Clock::time_point t1) {
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  void Print(const char* name) {
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) { return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))]; };
    std::printf("  %-8s median %4.0f us, 99th percentile %4.0f us, max %5.0f us\n", name, at(0.5),
                at(0.99), us.back());
  }
};

// The stick as the benchmark sets it.
struct StickDriver : tavrel::AcquisitionDriver {
  double x = 2.96, y = 2.79;
  std::int16_t ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t, double& v) override {
    v = channel == 0 ? x : channel == 1 ? y : 0.0;
    return 0;
  }
  std::int16_t ReportStatus(std::int16_t status, const char*, std::uint16_t) override { return status; }
};

// Ticks by hand, so that each one can be timed.
struct HandTimer : tavrel::TimerHost {
  bool StartTimer(int, std::uint32_t, tavrel::TimerCallback) override { return true; }
  void StopTimer(int) override {}
};

// The XTest sink, noting when the character's key goes down.
struct SpySink : tavrel::InputSink {
  tavrel::InputSink& real;
  bool sentSpace = false;
  int typed = 0;  // key downs of characters (letters and the space)
  explicit SpySink(tavrel::InputSink& r) : real(r) {}
  void Send(const tavrel::InputRecord& r) override {
    const bool down = r.type == tavrel::InputRecord::Type::Keyboard && !r.keyUp;
    if (down && r.keyCode == 0x20) sentSpace = true;
    if (down && (r.keyCode == 0x20 || (r.keyCode >= 0x41 && r.keyCode <= 0x5A))) ++typed;
    real.Send(r);
  }
};

struct NoView : tavrel::View {
  void DrawDot(tavrel::Point, tavrel::Rgb) override {}
  void Invalidate() override {}
};

struct NoPrompts : tavrel::Prompts {
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  bool ChooseSaveFile(const tavrel::FileChoice&, std::string&) override { return false; }
  bool ChooseOpenFile(const tavrel::FileChoice&, std::string&) override { return false; }
  void ShowError(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
  Receiver receiver;
  if (!receiver.Open()) {
    std::fprintf(stderr, "key_latency: no X display (run it under scripts/with-xvfb.sh)\n");
    return 1;
  }
  std::string error;
  auto sink = tavrel::XTestSink::Open(nullptr, error);
  Display* raw = XOpenDisplay(nullptr);
  if (!sink || !raw) {
    std::fprintf(stderr, "key_latency: %s\n", sink ? "no second X connection" : error.c_str());
    return 1;
  }

  Quantiles rawQ, sinkQ, gestureQ;
  const KeyCode a = XKeysymToKeycode(raw, 'a');
  for (int i = 0; i < count; ++i) {
    const auto t0 = Clock::now();
    XTestFakeKeyEvent(raw, a, True, CurrentTime);
    XFlush(raw);
    receiver.WaitKeyPress();
    rawQ.Add(t0, Clock::now());
    XTestFakeKeyEvent(raw, a, False, CurrentTime);
    XFlush(raw);
  }
  for (int i = 0; i < count; ++i) {
    const auto code = static_cast<std::uint16_t>(0x41 + i % 26);
    const auto t0 = Clock::now();
    sink->Send(tavrel::InputRecord::Key(code, false));
    receiver.WaitKeyPress();
    sinkQ.Add(t0, Clock::now());
    sink->Send(tavrel::InputRecord::Key(code, true));
  }

  // Quick spaces: a flick into the right band, then the rest that ends it.
  StickDriver stick;
  tavrel::ManualClock clock(1);
  HandTimer timer;
  SpySink spy(*sink);
  NoView view;
  NoPrompts prompts;
  tavrel::CEventOutput output(spy);
  tavrel::CEntryController controller(view, clock, output, prompts);
  tavrel::CJoystick joystick(stick, clock);
  controller.RegisterHandlers(joystick);
  joystick.Start(timer);
  const auto tick = [&] {
    clock.Advance(5);
    joystick.OnTimer();
  };
  for (int i = 0; i < 600; ++i) tick();  // settled, the filter full
  for (int i = 0; i < count; ++i) {
    stick.x = 4.52;
    for (int t = 0; t < 30; ++t) tick();
    stick.x = 2.96;
    spy.sentSpace = false;
    for (int t = 0; t < 200 && !spy.sentSpace; ++t) {
      const auto t0 = Clock::now();
      tick();
      if (spy.sentSpace) {
        receiver.WaitKeyPress();
        gestureQ.Add(t0, Clock::now());
      }
    }
  }
  // Picks: "t" through its corners, then a stroke to the top left alone.
  tavrel::Completion completion(tavrel::WordList::BuiltIn());
  controller.SetCompletion(&completion);
  controller.SetCompletionOn(true);
  Quantiles pickQ;
  spy.typed = 0;
  const auto stroke = [&](std::initializer_list<std::pair<double, double>> corners) {
    for (const auto& [x, y] : corners) {
      stick.x = x;
      stick.y = y;
      for (int t = 0; t < 30; ++t) tick();
    }
    stick.x = 2.96;
    stick.y = 2.79;
  };
  for (int i = 0; i < count; ++i) {
    stroke({{1.40, 4.35}, {4.52, 4.35}, {4.52, 1.23}});  // t
    for (int t = 0; t < 200 && spy.typed == 0; ++t) tick();
    receiver.WaitKeyPress();
    spy.typed = 0;
    stroke({{1.40, 4.35}});
    for (int t = 0; t < 200 && spy.typed == 0; ++t) {
      const auto t0 = Clock::now();
      tick();
      if (spy.typed == 0) continue;
      receiver.WaitKeyPress();
      pickQ.Add(t0, Clock::now());
      for (int more = 1; more < spy.typed; ++more) receiver.WaitKeyPress();  // "e "
    }
    spy.typed = 0;
  }
  std::printf("key latency into another X client, %d of each:\n", count);
  rawQ.Print("raw");
  sinkQ.Print("sink");
  gestureQ.Print("gesture");
  pickQ.Print("pick");
  if (gestureQ.us.size() != static_cast<std::size_t>(count)) {
    std::fprintf(stderr, "key_latency: only %zu of %d gestures typed\n", gestureQ.us.size(), count);
    return 1;
  }
  sink.reset();
  XCloseDisplay(raw);
  XCloseDisplay(receiver.d);
  return 0;
}
