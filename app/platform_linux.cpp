// Linux: the Qt window (window.cpp), joysticks through SDL, and the chart's
// PNG through Qt's offscreen platform.
#include <QGuiApplication>
#include <ostream>
#include <vector>

#include "app/platform.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "ui/qt_chart_painter.h"

namespace tavrel {

int ListJoysticks(std::ostream& out, std::ostream& err) {
  std::string sdlError;
  const std::vector<std::string> names = SdlJoystickNames(sdlError);
  if (!sdlError.empty()) {
    err << "tavrel: cannot list joysticks: " << sdlError << "\n";
    return 1;
  }
  for (std::size_t i = 0; i < names.size(); ++i) out << i << ": " << names[i] << "\n";
  if (names.empty()) err << "tavrel: SDL sees no joystick; check that it is plugged in\n";
  return 0;
}

bool WriteChartPngFile(const std::string& path, const Alphabet& table, int& argc, char** argv,
                      std::string& error) {
  // Fonts and painting only: no window, so no display either.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return WriteChartPng(path, table, error);
}

}  // namespace tavrel
