// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/geometry.h"

#include <cmath>

#include "recognition/numeric.h"

namespace tavrel {
namespace {

// Coordinates span 33 bits; their products need more than 64.
__extension__ using Int128 = __int128;

std::int32_t MapAxis(std::int32_t v, std::int32_t fromLo, std::int32_t fromHi, std::int32_t toLo,
                     std::int32_t toHi) {
  const std::int64_t fromSpan = std::int64_t{fromHi} - fromLo;
  if (fromSpan == 0) return toLo;
  const Int128 scaled = Int128{std::int64_t{toHi} - toLo} * (std::int64_t{v} - fromLo);
  const Int128 result = Int128{toLo} + scaled / fromSpan;
  if (result < INT32_MIN) return INT32_MIN;
  if (result > INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(result);
}

// Sign of (u x v) for u = a - p, v = b - p, exact for every int32 input.
int CrossSign(Point p, Point a, Point b) {
  const Int128 ux = std::int64_t{a.x} - p.x;
  const Int128 uy = std::int64_t{a.y} - p.y;
  const Int128 vx = std::int64_t{b.x} - p.x;
  const Int128 vy = std::int64_t{b.y} - p.y;
  const Int128 cross = ux * vy - uy * vx;
  return (cross > 0) - (cross < 0);
}

}  // namespace

void MapPoint(Point& p, const Rect& from, const Rect& to) {
  p.x = MapAxis(p.x, from.left, from.right, to.left, to.right);
  p.y = MapAxis(p.y, from.top, from.bottom, to.top, to.bottom);
}

int InTriangle(Point p, Point a, Point b, Point c) {
  // Each sub-triangle's orientation must match the whole one's. With D = 0
  // the three sum to zero, so they can never all share a non-zero sign.
  const int d = CrossSign(a, b, c);
  if (d == 0) return 0;
  return CrossSign(p, b, c) == d && CrossSign(p, c, a) == d && CrossSign(p, a, b) == d ? 1 : 0;
}

double Distance(Point p, Point q) {
  const double dx = static_cast<double>(std::int64_t{q.x} - p.x);
  const double dy = static_cast<double>(std::int64_t{q.y} - p.y);
  return std::sqrt(dx * dx + dy * dy);
}

Rect CenteredRect(const Rect& r, std::int32_t n) {
  const std::int64_t cx = (std::int64_t{r.left} + r.right) / 2;
  const std::int64_t cy = (std::int64_t{r.top} + r.bottom) / 2;
  return Rect{SaturateToInt32(cx - n), SaturateToInt32(cy - n), SaturateToInt32(cx + n),
              SaturateToInt32(cy + n)};
}

}  // namespace tavrel
