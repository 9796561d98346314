// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tavrel {

// The kind of chart a file's name asks for, by its extension in any case.
enum class ChartFileType { Svg, Png, Unknown };
inline ChartFileType ChartFileTypeOf(std::string_view path) {
  const auto endsWith = [path](std::string_view ext) {
    if (path.size() < ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
      const char c = path[path.size() - ext.size() + i];
      if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != ext[i]) return false;
    }
    return true;
  };
  return endsWith(".svg") ? ChartFileType::Svg
         : endsWith(".png") ? ChartFileType::Png
                            : ChartFileType::Unknown;
}

// Writes the gesture chart of `table` (default, extended or a table file) to `path`: SVG directly, PNG through Qt's
// offscreen platform, so neither needs a display. The exit status.
int WriteChartFile(const std::string& path, const std::string& table, int& argc, char** argv,
                   std::ostream& err);

}  // namespace tavrel
