#include "app/wiring.h"

#include <ostream>
#include <vector>

#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "output/sinks/print/print_sink.h"
#include "output/sinks/text/text_sink.h"
#include "output/sinks/uinput/uinput_sink.h"
#include "output/sinks/xtest/xtest_sink.h"

namespace tavrel {
namespace {

class NoSink : public InputSink {
 public:
  void Send(const InputRecord&) override {}
};

}  // namespace

bool OpenSource(const Options& o, Clock& clock, std::ostream& reports, std::ostream& err,
                Source& out) {
  if (o.source == Options::Source::Replay) {
    Trace trace;
    std::vector<std::string> errors;
    if (!LoadTrace(o.tracePath, trace, errors)) {
      for (const std::string& e : errors) err << e << "\n";
      return false;
    }
    auto replay = std::make_unique<ReplayDriver>(std::move(trace), clock, clock.TickCount(),
                                                 reports);
    out.replay = replay.get();
    out.driver = std::move(replay);
    return true;
  }
  auto sdl = std::make_unique<SdlJoystickDriver>(o.joystickIndex, reports);
  if (sdl->IsOpen()) out.joystickName = sdl->Name();
  if (o.reconnect) {
    sdl->SetReconnecting(true);
    out.reopen = [driver = sdl.get()] { return driver->Reopen(); };
  }
  out.driver = std::move(sdl);
  return true;
}

bool OpenSink(const Options& o, std::ostream& out, std::function<std::uint32_t()> now, Sink& s,
              std::string& error) {
  switch (o.output) {
    case Options::Output::Auto: {
      // The X display when one is reachable, else the virtual device.
      std::string xError, uinputError;
      s.sink = XTestSink::Open(nullptr, xError);
      if (!s.sink) s.sink = UinputSink::Open(uinputError);
      if (!s.sink) error = "nothing to type into: " + xError + "; and " + uinputError;
      break;
    }
    case Options::Output::XTest:
      s.sink = XTestSink::Open(nullptr, error);
      break;
    case Options::Output::Uinput:
      s.sink = UinputSink::Open(error);
      break;
    case Options::Output::Print:
      s.sink = std::make_unique<PrintSink>(out, std::move(now));
      break;
    case Options::Output::Text: {
      auto t = std::make_unique<TextSink>();
      s.text = t.get();
      s.sink = std::move(t);
      break;
    }
    case Options::Output::None:
      s.sink = std::make_unique<NoSink>();
      break;
  }
  return s.sink != nullptr;
}

}  // namespace tavrel
