#include "app/chart_file.h"

#include <QGuiApplication>
#include <ostream>

#include "control/atomic_file.h"
#include "learning/svg_painter.h"
#include "ui/qt_chart_painter.h"

namespace tavrel {

int WriteChartFile(const std::string& path, int& argc, char** argv, std::ostream& err) {
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  std::string error;
  if (lower.ends_with(".svg")) {
    std::string reason;
    if (WriteFileAtomically(path, ChartSvg(), reason)) return 0;
    error = "cannot write the chart to " + path + ": " + reason;
  } else {
    // Fonts and painting only: no window, so no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (WriteChartPng(path, error)) return 0;
  }
  err << "tavrel: " << error << "\n";
  return 1;
}

}  // namespace tavrel
