#include <iostream>
#include <string>
#include <vector>

#include "app/chart_file.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/window.h"
#include "joystick/drivers/sdl/sdl_driver.h"

int main(int argc, char** argv) {
  tavrel::Options options;
  std::string error;
  if (!tavrel::ParseOptions(argc, argv, options, error)) {
    std::cerr << "tavrel: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << tavrel::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << tavrel::VersionText();
    return 0;
  }
  if (!options.chartPath.empty()) return tavrel::WriteChartFile(options.chartPath, argc, argv, std::cerr);
  if (options.listJoysticks) {
    std::string sdlError;
    const std::vector<std::string> names = tavrel::SdlJoystickNames(sdlError);
    if (!sdlError.empty()) {
      std::cerr << "tavrel: cannot list joysticks: " << sdlError << "\n";
      return 1;
    }
    for (std::size_t i = 0; i < names.size(); ++i) std::cout << i << ": " << names[i] << "\n";
    if (names.empty()) std::cerr << "tavrel: SDL sees no joystick; check that it is plugged in\n";
    return 0;
  }
  if (options.headless) return tavrel::RunHeadless(options, std::cout, std::cerr);
  return tavrel::RunWindow(options, argc, argv, std::cout, std::cerr);
}
