// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One stroke as the controller makes it: a few hundred points through the
// corners (each point drawn and hit-tested), then the end of the stroke
// with its table lookup.
#include <benchmark/benchmark.h>

#include <vector>

#include "recognition/square.h"
#include "recognition/view.h"

namespace {

using namespace tavrel;

struct NullView : View {
  void DrawDot(Point p, Rgb) override { benchmark::DoNotOptimize(p); }
  void Invalidate() override {}
};

// The letter g's longest key, TR TL BL BR TR BR BL BR, walked in straight
// steps of 3 pixels between the corners of the default square.
std::vector<Point> StrokePath() {
  const Point corners[] = {{305, 25}, {25, 25},   {25, 305},  {305, 305}, {305, 25},
                           {305, 305}, {25, 305}, {305, 305}};
  std::vector<Point> path;
  for (std::size_t i = 0; i + 1 < std::size(corners); ++i) {
    const Point a = corners[i], b = corners[i + 1];
    for (int s = 0; s < 40; ++s) {
      path.push_back({a.x + (b.x - a.x) * s / 40, a.y + (b.y - a.y) * s / 40});
    }
  }
  path.push_back(corners[std::size(corners) - 1]);
  return path;
}

void BM_Stroke(benchmark::State& state) {
  CSquare square({15, 15, 315, 315});
  NullView view;
  const std::vector<Point> path = StrokePath();
  for (auto _ : state) {
    for (const Point& p : path) square.AddPoint(p, view);
    std::uint8_t c = square.EndStroke();
    if (c != 'g') state.SkipWithError("the path did not write g");
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * path.size()));
  state.counters["points"] = static_cast<double>(path.size());
  state.counters["ns_per_point"] = benchmark::Counter(
      static_cast<double>(state.iterations() * path.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Stroke);

void BM_WhichCornerArmed(benchmark::State& state) {
  CSquare square({15, 15, 315, 315});
  NullView view;
  square.AddPoint({20, 20}, view);
  const std::vector<Point> path = StrokePath();
  for (auto _ : state) {
    for (const Point& p : path) benchmark::DoNotOptimize(square.WhichCorner(p));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * path.size()));
}
BENCHMARK(BM_WhichCornerArmed);

}  // namespace
