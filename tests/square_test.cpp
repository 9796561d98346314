// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "recognition/square.h"
#include "tests/fakes/recording_view.h"

namespace tavrel {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

Rect EntryRect(const CSquare& s, std::size_t i) {
  Rect r;
  s.Corner(i).GetEntryRect(r);
  return r;
}
Rect ArmedRect(const CSquare& s, std::size_t i) {
  Rect r;
  s.Corner(i).GetArmedRect(r);
  return r;
}

// Arms the square's corners the way a stroke does, through its first corner.
void Arm(CSquare& s) {
  testing::RecordingView view;
  Rect r;
  s.GetSquareRect(r);
  s.AddPoint({r.left, r.top}, view);
  ASSERT_TRUE(s.Corner(0).IsArmed());
}

TEST(CSquare, ConstructsWithDefaultsAndCornersInVisitingOrder) {
  const CSquare s({15, 15, 315, 315});
  Rect r;
  CRatio entry, armed;
  s.GetSquareRect(r);
  s.GetEntryRatio(entry);
  s.GetArmedRatio(armed);
  EXPECT_EQ(r, (Rect{15, 15, 315, 315}));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(entry.x), 0x3EB33333u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(armed.y), 0x3EE66666u);
  const std::int32_t ids[] = {TL, TR, BR, BL};
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) {
    EXPECT_EQ(s.Corner(i).Id(), ids[i]);
    EXPECT_EQ(s.Corner(i).IsArmed(), 0);
  }
  EXPECT_TRUE(s.StrokePoints().empty());
  EXPECT_EQ(s.GetSequenceCode(), 0);
}

TEST(CSquare, CornerRectanglesTruncateTheWidenedFloatRatio) {
  const CSquare s({0, 0, 200, 200});
  // 200 * 0.35f is just below 70: TL gets 69, TR 130.
  const Rect entry[] = {{0, 0, 69, 69}, {130, 0, 200, 69}, {130, 130, 200, 200}, {0, 130, 69, 200}};
  const Rect armed[] = {{0, 0, 89, 89}, {110, 0, 200, 89}, {110, 110, 200, 200}, {0, 110, 89, 200}};
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) {
    EXPECT_EQ(EntryRect(s, i), entry[i]) << "corner " << i;
    EXPECT_EQ(ArmedRect(s, i), armed[i]) << "corner " << i;
  }
  EXPECT_EQ(EntryRect(CSquare({0, 0, 100, 100}), 0).right, 34);
}

TEST(CSquare, SettersRecomputeEveryCornerAndKeepTheStroke) {
  CSquare s({15, 15, 315, 315});
  Arm(s);
  s.SetSquareRect({0, 0, 200, 200});
  s.SetEntryRatio({0.6f, 0.6f});
  EXPECT_EQ(EntryRect(s, 0), (Rect{0, 0, 120, 120}));
  EXPECT_EQ(EntryRect(s, 1), (Rect{79, 0, 200, 120}));
  s.SetArmedRatio({0.5f, 0.25f});
  EXPECT_EQ(ArmedRect(s, 2), (Rect{100, 150, 200, 200}));
  EXPECT_EQ(s.StrokePoints().size(), 1u);
  EXPECT_EQ(s.Corner(3).IsArmed(), 1);
}

TEST(CSquare, WhichCornerDisarmed) {
  const CSquare s({0, 0, 200, 200});
  struct Row {
    Point p;
    std::int32_t corner;
  } rows[] = {
      {{68, 68}, TL},     {{69, 10}, 0},     {{131, 68}, TR},   {{130, 68}, 0},
      {{-50, -50}, TL},   {{250, -9}, TR},   {{131, 131}, BR},  {{68, 131}, BL},
      {{68, 130}, 0},     {{100, 100}, 0},   {{500, 500}, BR},  {{-1, 900}, BL},
  };
  for (const Row& r : rows) EXPECT_EQ(s.WhichCorner(r.p), r.corner) << r.p.x << "," << r.p.y;
}

TEST(CSquare, WhichCornerArmedCutsTheInnerHalfOffOnTheDiagonal) {
  CSquare s({0, 0, 200, 200});
  Arm(s);
  struct Row {
    Point p;
    std::int32_t corner;
  } rows[] = {
      {{44, 45}, TL},  // on x + y = 89
      {{45, 45}, 0},   // strictly inside the inner half
      {{88, 0}, TL},   {{0, 88}, TL},    {{89, 0}, 0},     {{100, 100}, 0},
      {{155, 44}, TR}, {{155, 45}, 0},   {{199, 88}, TR},
      {{155, 155}, BR}, {{154, 155}, 0}, {{111, 199}, BR},
      {{44, 155}, BL}, {{45, 155}, 0},   {{-20, 300}, BL},
  };
  for (const Row& r : rows) EXPECT_EQ(s.WhichCorner(r.p), r.corner) << r.p.x << "," << r.p.y;
}

TEST(CSquare, OverlappingRegionsGoToTheFirstInOrder) {
  CSquare s({0, 0, 200, 200});
  s.SetEntryRatio({0.6f, 0.6f});
  EXPECT_EQ(s.Corner(1).Hit({100, 10}), TR);
  EXPECT_EQ(s.WhichCorner({100, 10}), TL);
  EXPECT_EQ(s.WhichCorner({100, 190}), BR);  // BR is tried before BL
}

TEST(CSquare, SideBandsLookOnlyAtX) {
  const CSquare s({0, 0, 200, 200});
  for (std::int32_t y : {-1000, 0, 100, 199, 5000}) {
    EXPECT_TRUE(s.InLeftZone({55, y}, 0.8)) << y;
    EXPECT_FALSE(s.InLeftZone({56, y}, 0.8)) << y;
    EXPECT_TRUE(s.InRightZone({144, y}, 0.8)) << y;
    EXPECT_FALSE(s.InRightZone({143, y}, 0.8)) << y;
  }
  EXPECT_TRUE(s.InLeftZone({-400, 0}, 0.8));
  EXPECT_TRUE(s.InRightZone({400, 0}, 0.8));
}

// Inverted, empty and huge squares and wild ratios apply the same formulas
// with no undefined behaviour; the sanitizer build checks the latter.
TEST(CSquare, AnyRectangleAndRatioIsDefined) {
  CSquare inverted({200, 200, 0, 0});
  EXPECT_EQ(EntryRect(inverted, 0), (Rect{200, 200, 130, 130}));  // 200 + (-200 * 0.35f)
  EXPECT_EQ(inverted.WhichCorner({100, 100}), TL);

  CSquare huge({kMin, kMin, kMax, kMax});
  EXPECT_EQ(EntryRect(huge, 0), (Rect{kMin, kMin, -644245120, -644245120}));
  EXPECT_EQ(huge.WhichCorner({kMin, kMin}), TL);
  Arm(huge);
  EXPECT_EQ(huge.WhichCorner({kMax, kMax}), BR);
  EXPECT_EQ(huge.WhichCorner({0, 0}), 0);
  EXPECT_TRUE(huge.InLeftZone({kMin, 0}, 0.8));

  CSquare wild({0, 0, 200, 200});
  wild.SetEntryRatio({1e30f, -1e30f});
  EXPECT_EQ(EntryRect(wild, 0), (Rect{0, 0, kMax, kMin}));
  EXPECT_EQ(EntryRect(wild, 1), (Rect{kMin, 0, 200, kMin}));
  wild.SetEntryRatio({std::numeric_limits<float>::quiet_NaN(), INFINITY});
  EXPECT_EQ(EntryRect(wild, 0), (Rect{0, 0, 0, kMax}));
  wild.WhichCorner({1, 1});
  wild.InRightZone({1, 1}, std::nan(""));
}

}  // namespace
}  // namespace tavrel
