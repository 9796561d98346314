// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gesture chart on a QPainter: the chart window, and the PNG page.
#pragma once

#include <QImage>
#include <string>

#include "learning/chart.h"

class QPainter;

namespace tavrel {

class QtChartPainter : public ChartPainter {
 public:
  explicit QtChartPainter(QPainter& painter) : m_p(painter) {}
  void Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) override;
  void Polygon(const std::vector<ChartPoint>& points, Rgb fill) override;
  void Circle(ChartPoint centre, double radius, const ChartLine& line, const Rgb* fill) override;
  void Box(ChartPoint topLeft, double width, double height, const ChartLine& line) override;
  void Text(ChartPoint baseline, const std::string& text, double size, bool bold,
            Rgb colour) override;

 private:
  QPainter& m_p;
};

// The printed page: the whole chart in its five columns, on white.
QImage ChartImage(const Alphabet& table);
// Writes the chart as a PNG, so that a failed write leaves an old file
// whole. False, with the reason in `error`.
bool WriteChartPng(const std::string& path, const Alphabet& table, std::string& error);

}  // namespace tavrel
