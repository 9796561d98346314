// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gesture chart: every character of the table as a small square with
// its corner path, drawn from the table itself, for the chart window, a
// printed page (SVG or PNG) and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recognition/canvas.h"
#include "recognition/alphabet.h"
#include "recognition/square.h"

namespace tavrel {

struct ChartPoint {
  double x = 0;
  double y = 0;
};

struct ChartLine {
  Rgb colour = kBlack;
  double width = 1;
};

// What a group of drawing stands for: a way of writing a character, or a
// gesture that is not in the table.
struct ChartGroup {
  enum class Kind : std::uint8_t {
    Way, Alternative, Capital, QuickSpace, QuickBackspace, Command, Pick
  };
  Kind kind = Kind::Way;
  std::string label;    // "a", "space", ...
  SequenceCode code = 0;  // the corners drawn, 0 for a flick
};

class ChartPainter {
 public:
  virtual ~ChartPainter() = default;
  virtual void BeginGroup(const ChartGroup&) {}
  virtual void EndGroup() {}
  virtual void Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) = 0;
  virtual void Polygon(const std::vector<ChartPoint>& points, Rgb fill) = 0;
  // Outlined; filled only when `fill` is set.
  virtual void Circle(ChartPoint centre, double radius, const ChartLine& line, const Rgb* fill) = 0;
  virtual void Box(ChartPoint topLeft, double width, double height, const ChartLine& line) = 0;
  // Left-aligned from `baseline`, `size` pixels high.
  virtual void Text(ChartPoint baseline, const std::string& text, double size, bool bold,
                    Rgb colour) = 0;
};

// The printed page: five columns of cells, more for a table that would
// need more than twelve rows, so that the page keeps a sheet's shape.
inline constexpr int kChartColumns = 5;
int ChartPageColumns(const Alphabet& table);
struct ChartSize {
  int width, height;
};
// The size of the chart of `table` laid out in `columns` columns (from 1).
ChartSize ChartSizeFor(int columns, const Alphabet& table);
// The width of `columns` columns, whatever the table.
int ChartColumnWidth(int columns);
// The most columns, at least one, that fit in `width` pixels.
int ChartColumnsFor(int width);

// A character's name on the chart: the character itself, or a word.
std::string ChartLabel(Character value);

void DrawChart(ChartPainter& painter, int columns, const Alphabet& table);

}  // namespace tavrel
