// From the call that sends a key record to the KeyPress in another X
// client that holds the focus. Needs an X server (make bench runs it under
// its own Xvfb). Prints the median and the 99th percentile.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "output/input_record.h"
#include "output/sinks/xtest/xtest_sink.h"

// Times one key at a time, so nothing queues up behind the press being measured. The window must
// be mapped and hold the focus before the sink opens and the first record goes out. Each round
// sends a press, blocks until its KeyPress arrives, notes the gap in microseconds, and then sends
// the release. The sorted gaps give the figures printed at the end.
int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "xtest_latency: no X display (run it under scripts/with-xvfb.sh)\n");
    return 1;
  }
  XSetWindowAttributes attrs{};
  attrs.override_redirect = True;
  attrs.event_mask = KeyPressMask | StructureNotifyMask | FocusChangeMask;
  const Window w = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 200, 200, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask, &attrs);
  XMapRaised(d, w);
  // Focusing a window that is not yet viewable is an X error, so the request waits for MapNotify.
  // Leaving only on FocusIn ensures that the first key finds the window focused.
  for (XEvent e;;) {
    XNextEvent(d, &e);
    if (e.type == MapNotify) XSetInputFocus(d, w, RevertToParent, CurrentTime);
    if (e.type == FocusIn) break;
  }
  std::string error;
  auto sink = tavrel::XTestSink::Open(nullptr, error);
  if (!sink) {
    std::fprintf(stderr, "xtest_latency: %s\n", error.c_str());
    return 1;
  }
  std::vector<double> us;
  for (int i = 0; i < keys; ++i) {
    const std::uint16_t code = static_cast<std::uint16_t>(0x41 + i % 26);
    const auto t0 = std::chrono::steady_clock::now();
    sink->Send(tavrel::InputRecord::Key(code, false));
    XEvent e;
    do XNextEvent(d, &e);
    while (e.type != KeyPress);
    const auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    // Sent after t1, so the release is not timed. The window does not select KeyRelease, so no
    // event is left over for the next round.
    sink->Send(tavrel::InputRecord::Key(code, true));
  }
  std::sort(us.begin(), us.end());
  // The index is cut down, not rounded: with 500 keys, 0.99 * 499 = 494.01 reads entry 494.
  const auto at = [&](double q) { return us[static_cast<std::size_t>(q * (us.size() - 1))]; };
  std::printf("xtest key latency over %d keys: median %.0f us, 99th percentile %.0f us, max %.0f us\n",
              keys, at(0.5), at(0.99), us.back());
  sink.reset();
  XCloseDisplay(d);
  return 0;
}
