// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "recognition/geometry.h"
#include "recognition/numeric.h"

namespace tavrel {
namespace {

// Both ends of the int range, where a plain 32-bit difference, or a sum such as kMax + 5, would
// overflow.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Left, top, right, bottom, with top above bottom: the extents are 352 and -352, so mapping onto
// an upright rectangle flips y. The middle is (296, 279).
constexpr Rect kJoystickRange{120, 455, 472, 103};

// The scaled offset is truncated before the target's start is added. For x 251 onto -4..4, 131 * 8
// / 352 = 2.98 becomes 2, giving -2; truncating the sum -1.02 instead would give -1.
TEST(MapPoint, JoystickRangeOntoSquareTruncatesTowardZero) {
  struct Row {
    Point in;
    Rect to;
    Point out;
  } rows[] = {
      {{296, 279}, {0, 0, 200, 200}, {100, 100}},
      {{100, 455}, {0, 0, 200, 200}, {-11, 0}},  // -4000 / 352
      {{296, 279}, {15, 15, 315, 315}, {165, 165}},
      {{120, 455}, {15, 15, 315, 315}, {15, 15}},
      {{472, 103}, {15, 15, 315, 315}, {315, 315}},
      {{600, -100}, {15, 15, 315, 315}, {424, 488}},  // unclamped
      {{296, 279}, {-4, -4, 4, 4}, {0, 0}},
      {{340, 279}, {-4, -4, 4, 4}, {1, 0}},
      {{251, 279}, {-4, -4, 4, 4}, {-2, 0}},
  };
  for (const Row& r : rows) {
    Point p = r.in;
    MapPoint(p, kJoystickRange, r.to);
    EXPECT_EQ(p, r.out) << "from (" << r.in.x << ", " << r.in.y << ")";
  }
}

TEST(MapPoint, ExtremeValuesSaturateAndZeroExtentMapsToTheStart) {
  Point p{kMax, kMin};
  // The source is one unit wide and minus one high, so both offsets scale to (2^32 - 1)^2 and must
  // stop at kMax. In y two negative signs cancel, hence kMax there too.
  MapPoint(p, Rect{kMin, kMax, kMin + 1, kMax - 1}, Rect{kMin, kMin, kMax, kMax});
  EXPECT_EQ(p, (Point{kMax, kMax}));

  Point q{50, 50};
  // A source without extent would divide by zero; the result is the target's left and top instead.
  MapPoint(q, Rect{7, 7, 7, 7}, Rect{1, 2, 100, 200});
  EXPECT_EQ(q, (Point{1, 2}));
}

TEST(InTriangle, StrictInsideEitherWinding) {
  const Point a{0, 0}, b{10, 0}, c{0, 10};
  struct Row {
    Point p;
    int inside;
  } rows[] = {
      {{1, 1}, 1}, {{3, 3}, 1},            // inside
      {{0, 0}, 0}, {{10, 0}, 0},           // vertices
      {{5, 0}, 0}, {{0, 5}, 0}, {{5, 5}, 0},  // on the edges
      {{6, 6}, 0}, {{-1, 1}, 0},           // outside
  };
  for (const Row& r : rows) {
    EXPECT_EQ(InTriangle(r.p, a, b, c), r.inside) << r.p.x << "," << r.p.y;
    // Swapping b and c reverses the winding, which flips the sign of every edge's cross product;
    // the answer must not change.
    EXPECT_EQ(InTriangle(r.p, a, c, b), r.inside) << r.p.x << "," << r.p.y << " reversed";
  }
}

// Points on the line and off it are both tried. For (-3, 7) the edges' cross products are 50, 50
// and -100, so the signs disagree.
TEST(InTriangle, DegenerateTriangleHoldsNothing) {
  for (Point p : {Point{1, 1}, Point{5, 5}, Point{-3, 7}}) {
    EXPECT_EQ(InTriangle(p, {0, 0}, {5, 5}, {10, 10}), 0);
    EXPECT_EQ(InTriangle(p, {2, 2}, {2, 2}, {2, 2}), 0);
  }
}

TEST(InTriangle, ExactAtTheEndsOfTheIntRange) {
  // Differences of 2^32 - 1 and products near 2^64: exact, no overflow.
  const Point a{kMin, kMin}, b{kMax, kMin}, c{kMin, kMax};
  EXPECT_EQ(InTriangle({-1, 0}, a, b, c), 0);  // on the hypotenuse x + y = -1
  EXPECT_EQ(InTriangle({0, 0}, a, b, c), 0);
  EXPECT_EQ(InTriangle({-1, -1}, a, b, c), 1);
  EXPECT_EQ(InTriangle({0, 1}, a, b, c), 0);
  // The far corner gives a product of (2^32 - 1)^2, too large for a signed 64-bit integer.
  EXPECT_EQ(InTriangle({kMax, kMax}, a, b, c), 0);
}

TEST(Distance, EuclideanAndOverflowFree) {
  EXPECT_DOUBLE_EQ(Distance({0, 0}, {3, 4}), 5.0);
  EXPECT_DOUBLE_EQ(Distance({10, 10}, {-13, 10}), 23.0);
  EXPECT_DOUBLE_EQ(Distance({kMin, 0}, {kMax, 0}), 4294967295.0);
}

TEST(CenteredRect, TwoNWideAroundTheTruncatedCentre) {
  EXPECT_EQ(CenteredRect({15, 15, 315, 315}, 17), (Rect{148, 148, 182, 182}));
  EXPECT_EQ(CenteredRect({-4, -4, 4, 4}, 1), (Rect{-1, -1, 1, 1}));
  EXPECT_EQ(CenteredRect({0, 0, 3, -3}, 1), (Rect{0, -2, 2, 0}));  // 3/2 = 1, -3/2 = -1
  // The right and bottom edges saturate at kMax, so this rectangle is only 5 wide, not 10.
  EXPECT_EQ(CenteredRect({kMax, kMax, kMax, kMax}, 5), (Rect{kMax - 5, kMax - 5, kMax, kMax}));
}

TEST(PtInRect, HalfOpen) {
  // Left and top belong to the rectangle, right and bottom do not: 148 to 181 is 34 values, twice
  // 17.
  const Rect r{148, 148, 182, 182};
  EXPECT_TRUE(PtInRect(r, {148, 148}));
  EXPECT_TRUE(PtInRect(r, {181, 181}));
  EXPECT_FALSE(PtInRect(r, {182, 160}));
  EXPECT_FALSE(PtInRect(r, {160, 182}));
  EXPECT_FALSE(PtInRect(r, {147, 160}));
}

// Converting NaN or an out-of-range double to an int is undefined in C++, so these inputs need
// defined results: 0 for NaN, the nearer end otherwise.
TEST(TruncToInt32, TowardZeroAndSaturating) {
  struct Row {
    double in;
    std::int32_t out;
  } rows[] = {
      {4.729 * 100.0, 472}, {-0.015 * 100.0, -1}, {299.93, 299}, {-299.93, -299},
      {1e300, kMax},        {-1e300, kMin},       {std::numeric_limits<double>::quiet_NaN(), 0},
      {2147483647.9, kMax}, {-2147483648.9, kMin},
  };
  for (const Row& r : rows) EXPECT_EQ(TruncToInt32(r.in), r.out) << r.in;
}

}  // namespace
}  // namespace tavrel
