// Windows: this build has no window yet; it runs headless, on a joystick or
// a replayed trace, typing through SendInput.
#include <ostream>
#include <string>
#include <vector>

#include "app/platform.h"
#include "joystick/drivers/winmm/winmm_driver.h"

namespace tavrel {

int RunWindow(const Options&, int&, char**, std::ostream&, std::ostream& err) {
  err << "tavrel: this Windows build has no window yet; run it with --headless\n";
  return 1;
}

int ListJoysticks(std::ostream& out, std::ostream& err) {
  const std::vector<std::string> names = WinmmJoystickNames();
  for (std::size_t i = 0; i < names.size(); ++i) out << i << ": " << names[i] << "\n";
  if (names.empty()) err << "tavrel: Windows sees no joystick; check that it is plugged in\n";
  return 0;
}

bool WriteChartPngFile(const std::string&, int&, char**, std::string& error) {
  error = "this Windows build writes the chart as SVG only: give a name ending in .svg";
  return false;
}

}  // namespace tavrel
