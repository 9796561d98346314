// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart_file.h"

#include <optional>
#include <ostream>

#include "app/platform.h"
#include "control/atomic_file.h"
#include "learning/svg_painter.h"

namespace tavrel {

int WriteChartFile(const std::string& path, const std::string& tableName, int& argc, char** argv,
                   std::ostream& err) {
  std::string error;
  const std::optional<Alphabet> table = Alphabet::Load(tableName, error);
  if (!table) {
    // The message already says what failed.
  } else if (ChartFileTypeOf(path) == ChartFileType::Svg) {
    std::string reason;
    if (WriteFileAtomically(path, ChartSvg(*table), reason)) return 0;
    error = "cannot write the chart to " + path + ": " + reason;
  } else if (WriteChartPngFile(path, *table, argc, argv, error)) {
    return 0;
  }
  err << "tavrel: " << error << "\n";
  return 1;
}

}  // namespace tavrel
