// Windows: this build has no window yet, and reads no joystick yet; it
// runs headless on a replayed trace, typing through SendInput.
#include <ostream>

#include "app/platform.h"

namespace tavrel {

int RunWindow(const Options&, int&, char**, std::ostream&, std::ostream& err) {
  err << "tavrel: this Windows build has no window yet; run it with --headless\n";
  return 1;
}

int ListJoysticks(std::ostream&, std::ostream& err) {
  err << "tavrel: this Windows build reads no joystick yet\n";
  return 1;
}

bool WriteChartPngFile(const std::string&, int&, char**, std::string& error) {
  error = "this Windows build writes the chart as SVG only: give a name ending in .svg";
  return false;
}

}  // namespace tavrel
