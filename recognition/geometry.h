// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Points, rectangles and the small geometric helpers shared by the square,
// the poller and the controllers. Client pixels, y grows downward.
#pragma once

#include <cstdint>

namespace tavrel {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Stored as given: nothing normalises an inverted rectangle.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Fractions of the square's width and height that size a corner region.
struct CRatio {
  float x = 0.0f;
  float y = 0.0f;
  constexpr CRatio() = default;
  constexpr CRatio(float rx, float ry) : x(rx), y(ry) {}
  friend constexpr bool operator==(const CRatio&, const CRatio&) = default;
};

// Half-open: left <= x < right and top <= y < bottom.
constexpr bool PtInRect(const Rect& r, Point p) {
  return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

// Maps p in place from one rectangle onto another, truncating, unclamped.
// A from-rectangle with top > bottom flips that axis. An axis of zero extent
// in `from` maps to the start of that axis in `to`; a result beyond the
// int32 range saturates.
void MapPoint(Point& p, const Rect& from, const Rect& to);

// 1 when p lies strictly inside triangle abc (either winding), else 0.
// Points on an edge or a vertex, and every point of a degenerate
// triangle, are outside.
int InTriangle(Point p, Point a, Point b, Point c);

double Distance(Point p, Point q);

// The 2n by 2n rectangle around the truncated centre of r.
Rect CenteredRect(const Rect& r, std::int32_t n);

}  // namespace tavrel
