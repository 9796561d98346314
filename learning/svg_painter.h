// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart as an SVG document, written directly: no display and no Qt.
#pragma once

#include <string>

#include "learning/chart.h"

namespace tavrel {

class SvgPainter : public ChartPainter {
 public:
  SvgPainter(int width, int height);
  void BeginGroup(const ChartGroup& group) override;
  void EndGroup() override;
  void Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) override;
  void Polygon(const std::vector<ChartPoint>& points, Rgb fill) override;
  void Circle(ChartPoint centre, double radius, const ChartLine& line, const Rgb* fill) override;
  void Box(ChartPoint topLeft, double width, double height, const ChartLine& line) override;
  void Text(ChartPoint baseline, const std::string& text, double size, bool bold,
            Rgb colour) override;
  // The whole document.
  std::string Finish();

 private:
  std::string m_out;
};

// The chart as SVG.
std::string ChartSvg(const Alphabet& table);

}  // namespace tavrel
