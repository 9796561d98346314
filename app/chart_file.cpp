#include "app/chart_file.h"

#include <ostream>

#include "app/platform.h"
#include "control/atomic_file.h"
#include "learning/svg_painter.h"

namespace tavrel {

int WriteChartFile(const std::string& path, int& argc, char** argv, std::ostream& err) {
  std::string error;
  if (ChartFileTypeOf(path) == ChartFileType::Svg) {
    std::string reason;
    if (WriteFileAtomically(path, ChartSvg(), reason)) return 0;
    error = "cannot write the chart to " + path + ": " + reason;
  } else if (WriteChartPngFile(path, argc, argv, error)) {
    return 0;
  }
  err << "tavrel: " << error << "\n";
  return 1;
}

}  // namespace tavrel
