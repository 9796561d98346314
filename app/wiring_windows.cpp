// Windows: keys and the mouse through SendInput. This build reads no
// joystick yet: a replayed trace drives it.
#include <ostream>

#include "app/wiring.h"
#include "output/sinks/sendinput/sendinput_sink.h"

namespace tavrel {

bool OpenJoystick(const Options&, std::ostream&, std::ostream& err, Source&) {
  err << "tavrel: this Windows build reads no joystick yet; give a recorded trace with "
         "--source replay:FILE\n";
  return false;
}

std::unique_ptr<InputSink> OpenPlatformSink(Options::Output output, std::string& error) {
  if (output == Options::Output::Auto || output == Options::Output::SendInput) {
    return std::make_unique<SendInputSink>();
  }
  error = "--output xtest and uinput are the Linux program's; on Windows use sendinput";
  return nullptr;
}

}  // namespace tavrel
