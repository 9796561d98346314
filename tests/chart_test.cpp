// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control/entry_controller.h"
#include "learning/chart.h"

namespace tavrel {
namespace {

// Keeps each group with the polylines drawn inside it, and all the text.
class RecordingChart : public ChartPainter {
 public:
  // One group as it was drawn. A boxSide of 0 means that no box has come yet, which is how Box
  // knows the first one from those that follow.
  struct Group {
    ChartGroup group;
    std::vector<std::vector<ChartPoint>> lines;
    ChartPoint boxTopLeft;
    double boxSide = 0;
  };
  void BeginGroup(const ChartGroup& g) override {
    groups.push_back({g, {}, {}, 0});
    open = true;
  }
  void EndGroup() override { open = false; }
  // Lines are kept in drawing order, and CornersDrawn takes the first one of a group as the
  // stroke's path. A line drawn outside a group is only checked against the page.
  void Polyline(const std::vector<ChartPoint>& points, const ChartLine&) override {
    if (open) groups.back().lines.push_back(points);
    Inside(points);
  }
  void Polygon(const std::vector<ChartPoint>& points, Rgb) override { Inside(points); }
  void Circle(ChartPoint c, double r, const ChartLine&, const Rgb*) override {
    // Two opposite corners of the bounding square are enough: if both lie on the page, so does the
    // whole circle.
    Inside({{c.x - r, c.y - r}, {c.x + r, c.y + r}});
  }
  void Box(ChartPoint t, double w, double h, const ChartLine&) override {
    // Only the first box of a group counts as its square; later ones leave the stored corner and
    // side alone. Width must equal height because CornersDrawn measures both axes with the one
    // side.
    if (open && groups.back().boxSide == 0) {
      groups.back().boxTopLeft = t;
      groups.back().boxSide = w;
      EXPECT_EQ(w, h);
    }
    Inside({t, {t.x + w, t.y + h}});
  }
  void Text(ChartPoint b, const std::string& text, double, bool, Rgb) override {
    texts.push_back(text);
    // Only the point the text is placed at is checked, not how far the text runs from there.
    Inside({b});
  }
  // Points on the page's edge are allowed. The check reads size, so size has to fit the columns
  // and table given to DrawChart.
  void Inside(const std::vector<ChartPoint>& points) {
    for (const ChartPoint& p : points) {
      EXPECT_TRUE(p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height)
          << p.x << "," << p.y << " is off the page";
    }
  }

  // This fits the default table at kChartColumns. A test that draws another layout sets size
  // before it calls DrawChart.
  ChartSize size = ChartSizeFor(kChartColumns, Alphabet::Default());
  std::vector<Group> groups;
  std::vector<std::string> texts;
  bool open = false;
};

// The corners a drawn path visits, read back from where its points lie:
// the first point is the centre, each later one in a corner's quadrant.
std::vector<std::int32_t> CornersDrawn(const RecordingChart::Group& g) {
  std::vector<std::int32_t> corners;
  const double cx = g.boxTopLeft.x + g.boxSide / 2, cy = g.boxTopLeft.y + g.boxSide / 2;
  const std::vector<ChartPoint>& line = g.lines.at(0);
  EXPECT_NEAR(line.front().x, cx, 1e-9);
  EXPECT_NEAR(line.front().y, cy, 1e-9);
  for (std::size_t i = 1; i < line.size(); ++i) {
    // With a side of 100, a point must lie more than 10 from both centre lines, so that the signs
    // of dx and dy settle the corner beyond rounding.
    const double dx = line[i].x - cx, dy = line[i].y - cy;
    // Well inside a quadrant, not near an axis.
    EXPECT_GT(std::abs(dx), g.boxSide * 0.1);
    EXPECT_GT(std::abs(dy), g.boxSide * 0.1);
    // y grows downwards, so a negative dy is the top half: dx = -30 with dy = 30 reads as BL.
    corners.push_back(dy < 0 ? (dx < 0 ? TL : TR) : (dx < 0 ? BL : BR));
  }
  return corners;
}

TEST(Chart, DrawsEveryKeyOfTheTableOnceAndTheMainWayIsTheShortest) {
  struct Row {
    const Alphabet& table;
    // The number of different labels in the table, which is smaller than its number of keys where
    // a character has several strokes.
    std::size_t characters;
  } rows[] = {{Alphabet::Default(), 43}, {Alphabet::Extended(), 89}};
  for (const Row& r : rows) {
  for (int columns : {1, 2, ChartPageColumns(r.table)}) {
  SCOPED_TRACE(r.table.Name() + " " + std::to_string(columns));
  RecordingChart chart;
  chart.size = ChartSizeFor(columns, r.table);
  DrawChart(chart, columns, r.table);
  // A multiset, so that a key drawn twice differs from the table just as a missing one does.
  std::multiset<SequenceCode> drawn;
  std::map<std::string, SequenceCode> mainWay;
  for (const auto& g : chart.groups) {
    if (g.group.kind == ChartGroup::Kind::Way || g.group.kind == ChartGroup::Kind::Alternative) {
      drawn.insert(g.group.code);
      EXPECT_EQ(ChartLabel(r.table.Lookup(g.group.code)), g.group.label);
    }
    if (g.group.kind == ChartGroup::Kind::Way) {
      // emplace refuses a label it already holds, so a second main way for the same character
      // fails here.
      EXPECT_TRUE(mainWay.emplace(g.group.label, g.group.code).second) << g.group.label;
    }
  }
  std::multiset<SequenceCode> table;
  for (const AlphabetEntry& e : r.table.Entries()) table.insert(e.code);
  EXPECT_EQ(drawn, table);
  // This count has to hold for the loop below to mean anything: operator[] would add a missing
  // label with code 0, which has no corners and so would pass as the shortest.
  EXPECT_EQ(mainWay.size(), r.characters);
  for (const AlphabetEntry& e : r.table.Entries()) {
    EXPECT_LE(CornersOf(mainWay[ChartLabel(e.value)]).size(), CornersOf(e.code).size())
        << ChartLabel(e.value);
  }
  }
  }
  // The printed page keeps a sheet's shape: five columns for the default
  // table, as many more as twelve rows need for a larger one.
  EXPECT_EQ(ChartPageColumns(Alphabet::Default()), kChartColumns);
  const ChartSize page = ChartSizeFor(ChartPageColumns(Alphabet::Extended()), Alphabet::Extended());
  EXPECT_LT(page.height, 1.5 * page.width);
  // The narrowest width for two columns gives two, and one unit less gives one. Even a width of 10
  // still gives one column, never zero.
  EXPECT_EQ(ChartColumnsFor(ChartColumnWidth(2)), 2);
  EXPECT_EQ(ChartColumnsFor(ChartColumnWidth(2) - 1), 1);
  EXPECT_EQ(ChartColumnsFor(10), 1);
}

TEST(Chart, EachPathGoesFromTheCentreThroughItsCornersInOrder) {
  RecordingChart chart;
  DrawChart(chart, kChartColumns, Alphabet::Default());
  // Every drawn path, and by hand a few with corners visited twice.
  const std::map<std::string, std::vector<std::int32_t>> byHand{
      {"a", {BL, TL, BR}}, {"g", {TR, TL, TR, BL}}, {"b", {TL, BL, BR, BL}},
      {"line feed", {TR, BL}}, {"full stop .", {BR}}};
  std::size_t checked = 0;
  for (const auto& g : chart.groups) {
    // Groups with code 0 have no corner sequence to compare.
    if (g.group.code == 0) continue;
    EXPECT_EQ(CornersDrawn(g), CornersOf(g.group.code)) << g.group.label;
    // Alternatives carry the same label with other corners, so only the main way is held against
    // the list made by hand.
    if (g.group.kind == ChartGroup::Kind::Way && byHand.count(g.group.label)) {
      EXPECT_EQ(CornersDrawn(g), byHand.at(g.group.label)) << g.group.label;
      ++checked;
    }
  }
  // Without this, a label that is spelt differently in the chart would be passed over unnoticed.
  EXPECT_EQ(checked, byHand.size());
}

TEST(Chart, ShowsTheCapitalRuleTheQuickGesturesAndTheCommandStrokeOnce) {
  RecordingChart chart;
  DrawChart(chart, kChartColumns, Alphabet::Default());
  std::map<ChartGroup::Kind, int> count;
  for (const auto& g : chart.groups) {
    ++count[g.group.kind];
    switch (g.group.kind) {
      case ChartGroup::Kind::Capital:
        EXPECT_EQ(CornersDrawn(g), (std::vector<std::int32_t>{BL, TL, BR, TL}));
        // A corner takes four bits, so the shift drops the last one: BL TL BR TL is 0x8141, and
        // 0x814 is left, the stroke for the small letter.
        EXPECT_EQ(CSquare::LookupCharacter(g.group.code >> 4), 'a');
        break;
      case ChartGroup::Kind::Pick:
        EXPECT_EQ(CornersDrawn(g), std::vector<std::int32_t>{TL});
        break;
      case ChartGroup::Kind::Command:
        EXPECT_EQ(g.group.code, CEntryController::kMouseModeStroke);
        EXPECT_EQ(CornersDrawn(g), (std::vector<std::int32_t>{BR, TR, BL, TR}));
        break;
      case ChartGroup::Kind::QuickSpace:
      case ChartGroup::Kind::QuickBackspace: {
        // From the centre straight into its side band.
        const auto& line = g.lines.at(0);
        // An ASSERT, because the lines below read line[1].
        ASSERT_EQ(line.size(), 2u);
        // The signed distance from the centre as a share of half the side: in a box of side 100, a
        // point 42.5 to the right gives 0.85. Right is the space and left the backspace.
        const double side = (line[1].x - line[0].x) / (g.boxSide / 2);
        EXPECT_NEAR(std::abs(side), 0.85, 1e-9);
        EXPECT_EQ(side > 0, g.group.kind == ChartGroup::Kind::QuickSpace);
        EXPECT_EQ(line[1].y, line[0].y);
        break;
      }
      default:
        break;
    }
  }
  // A kind that was never drawn reads as 0 from the map and fails here, which the switch above
  // could not notice.
  EXPECT_EQ(count[ChartGroup::Kind::Capital], 1);
  EXPECT_EQ(count[ChartGroup::Kind::QuickSpace], 1);
  EXPECT_EQ(count[ChartGroup::Kind::QuickBackspace], 1);
  EXPECT_EQ(count[ChartGroup::Kind::Command], 1);
  EXPECT_EQ(count[ChartGroup::Kind::Pick], 1);
  // Whole strings are looked up, so each caption must be drawn as one Text call with exactly this
  // wording.
  const std::set<std::string> texts(chart.texts.begin(), chart.texts.end());
  for (const char* t : {"BL TL BR", "BR TR BL TR", "click on the square", "flick right, no corner",
                        "TL, TR or BL alone", "takes it back"}) {
    EXPECT_TRUE(texts.count(t)) << t;
  }
}

}  // namespace
}  // namespace tavrel
