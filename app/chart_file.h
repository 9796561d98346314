#pragma once

#include <iosfwd>
#include <string>

namespace tavrel {

// Writes the gesture chart to `path`: SVG directly, PNG through Qt's
// offscreen platform, so neither needs a display. The exit status.
int WriteChartFile(const std::string& path, int& argc, char** argv, std::ostream& err);

}  // namespace tavrel
