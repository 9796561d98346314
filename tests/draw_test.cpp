// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "recognition/scaled_canvas.h"
#include "recognition/square.h"
#include "tests/fakes/recording_canvas.h"
#include "tests/fakes/recording_view.h"

namespace tavrel {
namespace {

using testing::RecordingCanvas;
using Log = std::vector<std::string>;

const Log kCornerOpen{"brush null", "pen black"};
const Log kCornerClose{"pen solid 3 0,0,255", "brush solid 0,128,0"};

Log Concat(std::initializer_list<Log> parts) {
  Log out;
  for (const Log& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Draw, DisarmedCornerIsItsEntryRectangleAndRestoresPenAndBrush) {
  const CSquare square({0, 0, 200, 200});
  const Log rects[] = {{"rectangle 0 0 69 69"},
                       {"rectangle 130 0 200 69"},
                       {"rectangle 130 130 200 200"},
                       {"rectangle 0 130 69 200"}};
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) {
    RecordingCanvas canvas;
    square.Corner(i).Draw(canvas);
    EXPECT_EQ(canvas.log, Concat({kCornerOpen, rects[i], kCornerClose})) << "corner " << i;
    EXPECT_EQ(canvas.pen, RecordingCanvas::kStartPen);
    EXPECT_EQ(canvas.brush, RecordingCanvas::kStartBrush);
  }
}

TEST(Draw, ArmedCornerIsATriangleWithItsRightAngleAtTheSquaresCorner) {
  CSquare square({15, 15, 315, 315});
  square.SetArmedRatio({0.45f, 0.45f});
  testing::RecordingView view;
  square.AddPoint({20, 20}, view);  // arms all four
  Rect tl;
  square.Corner(0).GetArmedRect(tl);
  ASSERT_EQ(tl, (Rect{15, 15, 149, 149}));
  const Log paths[] = {
      {"move 15 15", "line 149 15", "line 15 149", "line 15 15"},      // TL
      {"move 315 15", "line 315 149", "line 180 15", "line 315 15"},   // TR
      {"move 315 315", "line 180 315", "line 315 180", "line 315 315"},  // BR
      {"move 15 315", "line 15 180", "line 149 315", "line 15 315"},   // BL
  };
  for (std::size_t i = 0; i < CSquare::kCorners; ++i) {
    RecordingCanvas canvas;
    square.Corner(i).Draw(canvas);
    EXPECT_EQ(canvas.log, Concat({kCornerOpen, paths[i], kCornerClose})) << "corner " << i;
    EXPECT_EQ(canvas.pen, RecordingCanvas::kStartPen);
    EXPECT_EQ(canvas.brush, RecordingCanvas::kStartBrush);
  }
}

TEST(Draw, ArmedRectFromTheExampleDrawsItsTriangle) {
  CSquare square({15, 15, 315, 315});
  // An armed ratio that puts TL's armed rectangle at (15, 15, 150, 150).
  square.SetArmedRatio({0.4500001f, 0.4500001f});
  testing::RecordingView view;
  square.AddPoint({20, 20}, view);
  RecordingCanvas canvas;
  square.Corner(0).Draw(canvas);
  EXPECT_EQ(canvas.log, Concat({kCornerOpen,
                                {"move 15 15", "line 150 15", "line 15 150", "line 15 15"},
                                kCornerClose}));
}

TEST(Draw, SquareDrawsDotsThenOutlineThenCornersAndRestores) {
  CSquare square({0, 0, 200, 200});
  testing::RecordingView view;
  square.AddPoint({100, 100}, view);  // no corner: the corners stay disarmed
  square.AddPoint({100, 7}, view);
  RecordingCanvas canvas;
  square.Draw(canvas);
  const Log expected = Concat({
      {"brush solid 255,0,0", "ellipse 97 97 103 103", "ellipse 97 4 103 10", "brush null",
       "pen black", "rectangle 0 0 200 200"},
      {"brush null", "pen black", "rectangle 0 0 69 69", "pen black", "brush null"},
      {"brush null", "pen black", "rectangle 130 0 200 69", "pen black", "brush null"},
      {"brush null", "pen black", "rectangle 130 130 200 200", "pen black", "brush null"},
      {"brush null", "pen black", "rectangle 0 130 69 200", "pen black", "brush null"},
      kCornerClose,
  });
  EXPECT_EQ(canvas.log, expected);
  EXPECT_EQ(canvas.pen, RecordingCanvas::kStartPen);
  EXPECT_EQ(canvas.brush, RecordingCanvas::kStartBrush);
}

TEST(Draw, IdleSquareDrawsNoDot) {
  CSquare square({0, 0, 200, 200});
  testing::RecordingView view;
  square.AddPoint({5, 5}, view);
  square.EndStroke();
  RecordingCanvas canvas;
  square.Draw(canvas);
  for (const std::string& line : canvas.log) EXPECT_NE(line.rfind("ellipse", 0), 0u) << line;
  EXPECT_EQ(canvas.log[1], "brush null");
}

TEST(Draw, DotRectSaturatesAtTheIntRange) {
  EXPECT_EQ(DotRect({INT32_MAX, INT32_MIN}), (Rect{INT32_MAX - 3, INT32_MIN, INT32_MAX, INT32_MIN + 3}));
}

TEST(Draw, MainWindowDrawsBothGreyFramesThenTheSquareAndRestores) {
  CSquare square({20, 30, 300, 310});  // moved: the frames still show the area
  RecordingCanvas canvas;
  DrawMainWindow(canvas, {15, 15, 315, 315}, {148, 148, 182, 182}, square);
  RecordingCanvas squareOnly;
  square.Draw(squareOnly);
  Log expected{"pen dot 1 125,125,125", "brush null", "rectangle 15 15 315 315",
               "rectangle 148 148 182 182", "brush solid 0,128,0", "pen solid 3 0,0,255"};
  expected.insert(expected.end(), squareOnly.log.begin(), squareOnly.log.end());
  EXPECT_EQ(canvas.log, expected);
  EXPECT_EQ(canvas.pen, RecordingCanvas::kStartPen);
  EXPECT_EQ(canvas.brush, RecordingCanvas::kStartBrush);
}

TEST(Draw, DotUsesTheCurrentPenAndItsOwnBrush) {
  RecordingCanvas canvas;
  DrawDot(canvas, {40, 50}, kMagenta);
  EXPECT_EQ(canvas.log, (Log{"brush solid 255,0,255", "ellipse 37 47 43 53", "brush solid 0,128,0"}));
  EXPECT_EQ(canvas.pen, RecordingCanvas::kStartPen);
}

// A larger size: coordinates scaled and rounded down, and a line n pixels
// wide as n one-pixel lines inside the shape's edges; 100 % passes through.
TEST(Draw, AScaledCanvasGrowsEveryCoordinateAndLine) {
  RecordingCanvas plain, same;
  ScaledCanvas identity(same, 100);
  for (Canvas* c : {static_cast<Canvas*>(&plain), static_cast<Canvas*>(&identity)}) {
    c->SelectPen(Pen{Pen::Style::Solid, 3, kBlack});
    c->Rectangle({15, 15, 315, 315});
    c->MoveTo({1, 2});
    c->LineTo({5, 2});
    c->Text({0, 0, 10, 10}, "a", 9);
  }
  EXPECT_EQ(same.log, plain.log);

  RecordingCanvas big;
  ScaledCanvas twice(big, 200);
  EXPECT_EQ(twice.SelectPen(Pen{Pen::Style::Solid, 1, kRed}), RecordingCanvas::kStartPen);
  twice.Rectangle({15, 15, 315, 315});
  twice.MoveTo({1, 2});
  twice.LineTo({5, 2});
  twice.Text({0, 0, 10, 10}, "a", 9);
  EXPECT_EQ(big.log, (Log{"pen solid 1 255,0,0", "rectangle 30 30 630 630", "brush null",
                          "rectangle 31 31 629 629", "brush solid 0,128,0", "move 2 4",
                          "move 2 4", "line 10 4", "move 3 4", "line 11 4", "move 2 5", "line 10 5",
                          "move 3 5", "line 11 5", "move 10 4", "text 0 0 20 20 18 a"}));
  EXPECT_EQ(Scaled(Rect{15, 15, 315, 315}, 150), (Rect{22, 22, 472, 472}));
  EXPECT_EQ(Unscaled({473, 31}, 150), (Point{315, 20}));
  EXPECT_EQ(Scaled(-3, 150), -5);  // rounded down below zero too
}

// At 150 % a pixel's block is one or two pixels high: level lines drawn one
// under another, as the armed corners' fill is, must tile without a gap, and
// so must upright ones side by side.
TEST(Draw, AtOneAndAHalfTimesLinesOneUnderAnotherLeaveNoGap) {
  RecordingCanvas rows, columns;
  ScaledCanvas wide(rows, 150), tall(columns, 150);
  for (std::int32_t v = 7; v < 27; ++v) {
    wide.MoveTo({0, v});
    wide.LineTo({10, v});
    tall.MoveTo({v, 0});
    tall.LineTo({v, 10});
  }
  const auto covered = [](const Log& log, bool rowsWanted) {
    std::set<std::int32_t> out;
    for (const std::string& entry : log) {
      std::int32_t x = 0, y = 0;
      if (std::sscanf(entry.c_str(), "line %d %d", &x, &y) == 2) out.insert(rowsWanted ? y : x);
    }
    return out;
  };
  std::set<std::int32_t> want;
  for (std::int32_t v = Scaled(7, 150); v < Scaled(27, 150); ++v) want.insert(v);
  EXPECT_EQ(covered(rows.log, true), want);
  EXPECT_EQ(covered(columns.log, false), want);
}

}  // namespace
}  // namespace tavrel
