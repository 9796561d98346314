// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "recognition/square.h"
#include "tests/fakes/recording_view.h"

namespace tavrel {
namespace {

using testing::RecordingView;

// A point deep in each corner of the square (0, 0, 200, 200), inside the
// region in both shapes, and one in the middle that no region holds.
Point At(std::int32_t corner) {
  switch (corner) {
    case TL: return {5, 5};
    case TR: return {195, 5};
    case BR: return {195, 195};
    case BL: return {5, 195};
    default: return {100, 100};
  }
}
constexpr std::int32_t kMiddle = 0;

struct Fixture {
  CSquare square{{0, 0, 200, 200}};
  RecordingView view;
  void Visit(std::initializer_list<std::int32_t> corners) {
    for (std::int32_t c : corners) square.AddPoint(At(c), view);
  }
};

TEST(Stroke, CornersBecomeTheSequenceCodeAndItsCharacter) {
  struct Row {
    std::initializer_list<std::int32_t> path;
    SequenceCode code;
    std::uint8_t character;
  } rows[] = {
      {{TL, TR, BR}, 0x124, 't'},
      {{TL, TR, BR, TL}, 0x1241, 'T'},           // capital rule
      {{TR, TL}, 0x21, '\b'},                    // the exception to it
      {{BL, TR, TL}, 0x821, 0},                  // BL TR is no key
      {{TL}, 0x1, 0},
      {{TL, TR, TL}, 0x121, 0},                  // a space is no letter
      {{TL, kMiddle, TL, TR}, 0x12, ' '},        // back into the same corner adds nothing
      {{TL, TL, TL, BL}, 0x18, 'i'},
      {{TR, TL, BL, BR}, 0x2184, 'c'},
      {{TR, TL, BL, BR, TL}, 0x21841, 'C'},
      {{TR, BR, TL}, 0x241, 0},                  // digit 1 has no capital
      {{BR}, 0x4, '.'},
      {{kMiddle}, 0, 0},
  };
  for (const Row& r : rows) {
    Fixture f;
    f.Visit(r.path);
    EXPECT_EQ(f.square.GetSequenceCode(), r.code);
    EXPECT_EQ(f.square.EndStroke(), r.character) << std::hex << r.code;
  }
}

TEST(Stroke, EveryPointIsKeptAndDrawnRedFirstCornerArmsAndRepaintsOnce) {
  Fixture f;
  f.square.AddPoint(At(kMiddle), f.view);  // outside every region: kept, drawn, no digit
  EXPECT_EQ(f.square.GetSequenceCode(), 0);
  EXPECT_EQ(f.view.invalidates, 0);
  EXPECT_EQ(f.square.Corner(0).IsArmed(), 0);

  f.Visit({TR, BR, BL});
  EXPECT_EQ(f.view.invalidates, 1);
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) EXPECT_EQ(f.square.Corner(i).IsArmed(), 1);
  const std::vector<Point> expected{At(kMiddle), At(TR), At(BR), At(BL)};
  EXPECT_EQ(f.square.StrokePoints(), expected);
  ASSERT_EQ(f.view.dots.size(), 4u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.view.dots[i], (RecordingView::Dot{expected[i], kRed}));
  }
}

TEST(Stroke, ArmedShapeDecidesLaterCorners) {
  // (80, 5) lies beyond TL's entry rectangle (right edge 69) but inside its
  // armed triangle (right edge 89, 80 + 5 < 89).
  Fixture f;
  f.square.AddPoint({80, 5}, f.view);
  EXPECT_EQ(f.square.GetSequenceCode(), 0);
  f.square.AddPoint(At(TR), f.view);
  f.square.AddPoint({80, 5}, f.view);
  EXPECT_EQ(f.square.GetSequenceCode(), 0x21);
}

TEST(Stroke, EndStrokeAlwaysReturnsToIdle) {
  Fixture f;
  // Seventeen changes of corner: the oldest digit is shifted out.
  for (int i = 0; i < 17; ++i) f.Visit({i % 2 ? TR : TL});
  EXPECT_EQ(f.square.GetSequenceCode(), 0x2121212121212121);
  EXPECT_EQ(f.square.EndStroke(), 0);
  EXPECT_TRUE(f.square.StrokePoints().empty());
  EXPECT_EQ(f.square.StrokePoints().capacity(), 0u);
  EXPECT_EQ(f.square.GetSequenceCode(), 0);
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) EXPECT_EQ(f.square.Corner(i).IsArmed(), 0);

  // The next stroke starts afresh and arms again at its first corner.
  f.view.invalidates = 0;
  f.Visit({TL, BL});
  EXPECT_EQ(f.view.invalidates, 1);
  EXPECT_EQ(f.square.EndStroke(), 'i');

  EXPECT_EQ(f.square.EndStroke(), 0);  // idle: nothing to end
}

TEST(Stroke, SignedCodeIsClearedWithoutLookup) {
  Fixture f;
  // Sixteen digits with BL oldest: the sign bit is set.
  for (int i = 0; i < 16; ++i) f.Visit({i % 2 ? BR : BL});
  EXPECT_LT(f.square.GetSequenceCode(), 0);
  EXPECT_EQ(f.square.EndStroke(), 0);
  EXPECT_EQ(f.square.GetSequenceCode(), 0);
}

TEST(Stroke, PointListGrowsInBlocksOf512) {
  Fixture f;
  f.Visit({TL});
  EXPECT_EQ(f.square.StrokePoints().capacity(), 512u);
  for (int i = 1; i < 512; ++i) f.Visit({kMiddle});
  EXPECT_EQ(f.square.StrokePoints().capacity(), 512u);
  f.Visit({kMiddle});
  EXPECT_EQ(f.square.StrokePoints().capacity(), 1024u);
}

}  // namespace
}  // namespace tavrel
