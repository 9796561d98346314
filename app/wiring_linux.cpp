// Linux: joysticks through SDL, measurement boards through comedilib; keys
// into X11 through XTest, or into the kernel through uinput.
#include <ostream>

#include "app/wiring.h"
#include "joystick/drivers/comedi/comedi_driver.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "output/sinks/uinput/uinput_sink.h"
#include "output/sinks/xtest/xtest_sink.h"

namespace tavrel {

bool OpenJoystick(const Options& o, std::ostream& reports, std::ostream& err, Source& out) {
  if (o.source == Options::Source::Daq) {
    err << "tavrel: --source daq is the Windows program's (the vendor's DAQ runtime); on Linux "
           "use comedi\n";
    return false;
  }
  if (o.source == Options::Source::Comedi) {
    auto board = std::make_unique<ComediDriver>(o.comediDevice, reports);
    if (board->IsOpen()) out.joystickName = "board " + o.comediDevice;
    out.driver = std::move(board);
    return true;
  }
  auto sdl = std::make_unique<SdlJoystickDriver>(o.joystickIndex, reports);
  if (!sdl->IsOpen() && o.source == Options::Source::Auto) {
    // No joystick: a board, when one is there.
    auto board = std::make_unique<ComediDriver>(o.comediDevice, reports);
    if (board->IsOpen()) {
      out.joystickName = "board " + o.comediDevice;
      out.driver = std::move(board);
      return true;
    }
  }
  if (sdl->IsOpen()) out.joystickName = sdl->Name();
  if (o.reconnect) {
    sdl->SetReconnecting(true);
    out.reopen = [driver = sdl.get()] { return driver->Reopen(); };
  }
  out.driver = std::move(sdl);
  return true;
}

std::unique_ptr<InputSink> OpenPlatformSink(Options::Output output, std::string& error) {
  std::unique_ptr<InputSink> sink;
  switch (output) {
    case Options::Output::Auto: {
      // The X display when one is reachable, else the virtual device.
      std::string xError, uinputError;
      sink = XTestSink::Open(nullptr, xError);
      if (!sink) sink = UinputSink::Open(uinputError);
      if (!sink) error = "nothing to type into: " + xError + "; and " + uinputError;
      break;
    }
    case Options::Output::XTest:
      sink = XTestSink::Open(nullptr, error);
      break;
    case Options::Output::Uinput:
      sink = UinputSink::Open(error);
      break;
    default:
      error = "--output sendinput is the Windows program's; on Linux use xtest or uinput";
      break;
  }
  return sink;
}

}  // namespace tavrel
