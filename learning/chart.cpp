// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learning/chart.h"

#include "language/language.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "recognition/letters.h"

namespace tavrel {
namespace {

// Lays the alphabet out as a grid of cells and draws it through a ChartPainter, which alone
// decides what the output is. ChartValues turns the table into an ordered list of characters, each
// with its codes. The size functions count that list plus the gesture cells, and DrawChart walks
// the same list, so the page and its content agree on the number of rows. CellText writes a cell's
// frame and texts, DrawPath its squares and paths. Coordinates are pixels with y growing downward.
constexpr double kMargin = 16;
constexpr double kHeader = 144;
constexpr double kCellWidth = 186;
constexpr double kCellHeight = 170;
constexpr double kMainSide = 64;
constexpr double kThumbSide = 22;
constexpr double kThumbStep = 28;
constexpr int kThumbColumns = 3;

constexpr Rgb kInk = kBlack;
constexpr Rgb kFaint{150, 150, 150};
constexpr Rgb kFrame{125, 125, 125};
constexpr Rgb kCellFrame{225, 225, 225};
constexpr Rgb kWhite{255, 255, 255};

// The signs of a corner as seen from the centre, with -1 for left and for up. Every value other
// than TL, TR and BR comes out as bottom left.
ChartPoint Direction(std::int32_t corner) {
  switch (corner) {
    case TL: return {-1, -1};
    case TR: return {1, -1};
    case BR: return {1, 1};
    default: return {-1, 1};
  }
}

struct SquareBox {
  double x, y, side;
  ChartPoint Centre() const { return {x + side / 2, y + side / 2}; }
};

// A filled arrowhead at `tip`, pointing away from `from`.
void Arrow(ChartPainter& p, ChartPoint from, ChartPoint tip, double length, Rgb colour) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double norm = std::sqrt(dx * dx + dy * dy);
  // Two equal points give no direction, and dividing by their distance of zero would spoil the
  // coordinates, so nothing is drawn.
  if (norm <= 0) return;
  const double ux = dx / norm, uy = dy / norm;
  const ChartPoint back{tip.x - ux * length, tip.y - uy * length};
  const double half = length * 0.5;
  // The base is as wide as the arrow is long, set square to its direction. From (0,0) to a tip at
  // (10,0) with length 4, the base corners are (6,2) and (6,-2).
  p.Polygon({tip, {back.x - uy * half, back.y + ux * half}, {back.x + uy * half, back.y - ux * half}},
            colour);
}

// The square, and a path from its centre: through the corners of `corners`
// (each later visit a little nearer the centre, so that a way back along
// the same edge stays visible), or into a side for a flick.
void DrawPath(ChartPainter& p, const ChartGroup& group, const std::vector<std::int32_t>& corners,
              const SquareBox& box, bool faint, int flickSide = 0) {
  p.BeginGroup(group);
  p.Box({box.x, box.y}, box.side, box.side, {faint ? kCellFrame : kFrame, 1});
  const ChartPoint c = box.Centre();
  const double half = box.side / 2;
  std::vector<ChartPoint> points{c};
  if (flickSide != 0) {
    // flickSide is 1 for right and -1 for left; 0.85 of the half side keeps the tip inside the
    // frame.
    points.push_back({c.x + flickSide * half * 0.85, c.y});
  }
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const ChartPoint d = Direction(corners[k]);
    // In the main square half is 32, so the first three visits lie 25.6, 23.68 and 21.76 from the
    // centre on each axis. The shrinking also keeps a corner visited twice in a row from giving
    // two equal points, for which Arrow would draw nothing.
    const double reach = half * (0.8 - 0.06 * static_cast<double>(k));
    points.push_back({c.x + d.x * reach, c.y + d.y * reach});
  }
  const Rgb colour = faint ? kFaint : kInk;
  p.Polyline(points, {colour, faint ? 1.0 : 2.0});
  if (points.size() > 1) {
    Arrow(p, points[points.size() - 2], points.back(), faint ? 5 : 9, colour);
  }
  // Drawn after the path, so that the white fill covers the line's start.
  p.Circle(c, faint ? 2 : 3.5, {colour, 1}, &kWhite);
  if (!faint) {
    // The order of the visits beside each corner.
    std::map<std::int32_t, std::string> numbers;
    // A corner visited more than once gathers its numbers: TL, TR, TL writes "1,3" beside TL and
    // "2" beside TR.
    for (std::size_t k = 0; k < corners.size(); ++k) {
      std::string& n = numbers[corners[k]];
      n += (n.empty() ? "" : ",") + std::to_string(k + 1);
    }
    for (const auto& [corner, text] : numbers) {
      const ChartPoint d = Direction(corner);
      // Text is placed by its left end and baseline, hence the uneven offsets: upper numbers need
      // only 4 pixels to rise over the frame, lower ones 12 to clear it at size 11.
      const double tx = d.x < 0 ? box.x - 4 : box.x + box.side - 12;
      const double ty = d.y < 0 ? box.y - 4 : box.y + box.side + 12;
      p.Text({tx, ty}, text, 11, true, kInk);
    }
  }
  p.EndGroup();
}

struct Layout {
  int columns;
  // Fills row by row. With five columns, index 7 is column 2 of row 1, at x = 16 + 2 * 186 = 388
  // and y = 160 + 170 = 330.
  ChartPoint CellOrigin(int index) const {
    return {kMargin + (index % columns) * kCellWidth,
            kMargin + kHeader + (index / columns) * kCellHeight};
  }
};

// The square ends 86 pixels into the cell, which leaves the part from 104 on free for the
// thumbnails and side notes.
SquareBox MainBox(ChartPoint cell) { return {cell.x + 22, cell.y + 40, kMainSide}; }

void CellText(ChartPainter& p, ChartPoint cell, const std::string& label, const std::string& line,
              const std::string& note) {
  p.Box({cell.x + 2, cell.y + 2}, kCellWidth - 4, kCellHeight - 4, {kCellFrame, 1});
  p.Text({cell.x + 8, cell.y + 22}, label, 15, true, kInk);
  p.Text({cell.x + 8, cell.y + 138}, line, 11, false, kInk);
  if (!note.empty()) p.Text({cell.x + 8, cell.y + 154}, note, 10, false, kFaint);
}

}  // namespace

// Characters that show nothing, or are easily mistaken for one another, get a word. Of the rest, a
// bare byte shows its low eight bits as a number, an accent without a word here shows its spacing
// form, and any other character shows itself.
std::string ChartLabel(Character value) {
  switch (value) {
    case ' ': return Tr("Chart", "space");
    case '.': return Tr("Chart", "full stop .");
    case '\b': return Tr("Chart", "backspace");
    case '\t': return Tr("Chart", "tab");
    case '\n': return Tr("Chart", "line feed");
    case ',': return Tr("Chart", "comma ,");
    case '\'': return Tr("Chart", "apostrophe '");
    case '"': return Tr("Chart", "quotes \"");
    case '-': return Tr("Chart", "hyphen -");
    case '_': return Tr("Chart", "underscore _");
    case 0x300: return Tr("Chart", "grave `");
    case 0x301: return Tr("Chart", "acute \u00B4");
    case 0x302: return Tr("Chart", "circumflex ^");
    case 0x303: return Tr("Chart", "tilde ~");
    case 0x308: return Tr("Chart", "diaeresis \u00A8");
    case 0x30A: return Tr("Chart", "ring \u02DA");
    case 0x327: return Tr("Chart", "cedilla \u00B8");
    default: break;
  }
  if (IsBareByte(value)) return TrArgs("Chart", "value %1", {std::to_string(value & 0xFF)});
  if (IsAccent(value)) {
    std::string label = Tr("Chart", "accent");
    for (const Character c : SpacingForm(value)) label += Utf8(c);
    return label;
  }
  return Utf8(value);
}

namespace {

// Each character of the table with its keys, in the order a person looks
// for them: letters, digits, the built-in marks, other marks and symbols,
// other letters, accents, and last the bytes that type nothing.
std::vector<std::pair<Character, std::vector<SequenceCode>>> ChartValues(const Alphabet& table) {
  std::map<Character, std::vector<SequenceCode>> ways;
  // A character with several codes gets one key and so one cell. Each list holds at least one
  // code, which DrawChart relies on when it takes codes.front().
  for (const AlphabetEntry& e : table.Entries()) ways[e.value].push_back(e.code);
  const auto rank = [](Character c) {
    if (c >= 'a' && c <= 'z') return 0;
    if (c >= '0' && c <= '9') return 1;
    if (c == ' ' || c == '.' || c == '\b' || c == '\t' || c == '\n') return 2;
    // Tested before the accents and capitals, so that a bare byte goes last whatever those two
    // functions say of it.
    if (IsBareByte(c)) return 6;
    if (IsAccent(c)) return 5;
    // A character without a capital counts as a mark or symbol.
    return CapitalOf(c) != 0 ? 4 : 3;
  };
  // The position in this string is the sort key within rank 2: space 0, full stop 1, backspace 2,
  // tab 3, line feed 4.
  const std::u32string builtIn = U" .\b\t\n";
  std::vector<std::pair<Character, std::vector<SequenceCode>>> values(ways.begin(), ways.end());
  std::stable_sort(values.begin(), values.end(), [&](const auto& a, const auto& b) {
    const int ra = rank(a.first), rb = rank(b.first);
    if (ra != rb) return ra < rb;
    // The built-in marks in the order of the old chart.
    if (ra == 2) return builtIn.find(a.first) < builtIn.find(b.first);
    return a.first < b.first;
  });
  // Shortest first; the table's order among equals.
  for (auto& [value, codes] : values) {
    // The code that ends up first is the one drawn large, and the capitals cell builds its example
    // on it; the others become thumbnails.
    std::stable_sort(codes.begin(), codes.end(), [](SequenceCode a, SequenceCode b) {
      return CornersOf(a).size() < CornersOf(b).size();
    });
  }
  return values;
}

// The number of cells DrawChart adds after the table. It must change with them, or the computed
// size no longer fits what is drawn.
constexpr int kGestureCells = 6;

// "then a letter: á é í ó ú ý", the first letters an accent makes.
std::string AccentNote(Character accent) {
  std::string letters;
  int n = 0;
  for (const char base : std::string_view("aeiouycnszrgl")) {
    const Character c = Compose(accent, static_cast<Character>(base));
    // A 0 from Compose means there is no such letter. Stopping at six keeps the note short enough
    // for one line of the cell.
    if (c == 0 || n == 6) continue;
    letters += ' ' + Utf8(c);
    ++n;
  }
  return letters.empty() ? Tr("Chart", "then the next character") : Tr("Chart", "then a letter:") + letters;
}

}  // namespace

int ChartPageColumns(const Alphabet& table) {
  const int cells = static_cast<int>(ChartValues(table).size()) + kGestureCells;
  // Rounds up to at most twelve rows: 60 cells stay at five columns, 61 give (61 + 11) / 12 = 6.
  return std::max(kChartColumns, (cells + 11) / 12);
}

ChartSize ChartSizeFor(int columns, const Alphabet& table) {
  // Keeps the row count below from dividing by zero; DrawChart applies the same limit, so the two
  // agree for any argument.
  columns = std::max(1, columns);
  const int cells = static_cast<int>(ChartValues(table).size()) + kGestureCells;
  // A partly filled last row counts in full: 61 cells in five columns take 13 rows.
  const int rows = (cells + columns - 1) / columns;
  return {static_cast<int>(2 * kMargin + columns * kCellWidth),
          static_cast<int>(2 * kMargin + kHeader + rows * kCellHeight)};
}

int ChartColumnWidth(int columns) {
  return static_cast<int>(2 * kMargin + std::max(1, columns) * kCellWidth);
}

int ChartColumnsFor(int width) {
  // The inverse of ChartColumnWidth: five columns need 2 * 16 + 5 * 186 = 962 pixels, and a width
  // of 961 gives four. Below one column's width the result is still 1, so the chart is then wider
  // than asked.
  return std::max(1, static_cast<int>((width - 2 * kMargin) / kCellWidth));
}

void DrawChart(ChartPainter& p, int columns, const Alphabet& table) {
  const Layout layout{std::max(1, columns)};
  p.Text({kMargin, 40}, Tr("Chart", "How to write each character"), 22, true, kInk);
  // Short lines, so that the narrowest layout holds them too.
  const char* legend[] = {
      TAVREL_TR_NOOP("Chart", "Start at rest in the centre (o)."),
      TAVREL_TR_NOOP("Chart", "Move through the corners in the order of the numbers,"),
      TAVREL_TR_NOOP("Chart", "to the arrow; then back to the centre, and rest there."),
      TAVREL_TR_NOOP("Chart", "TL top left, TR top right, BR bottom right, BL bottom left."),
      TAVREL_TR_NOOP("Chart", "In grey: other ways to write the same character."),
  };
  // The array only marks its texts for the catalogues; they are translated here. The last baseline
  // is 66 + 72 = 138, above the first cells at 160, so a further line needs a larger kHeader.
  for (int i = 0; i < 5; ++i) p.Text({kMargin, 66 + 18.0 * i}, Tr("Chart", legend[i]), 12, false, kInk);

  int index = 0;
  const auto values = ChartValues(table);
  for (const auto& [value, codes] : values) {
    // The index runs on into the gesture cells, which therefore follow the last character without
    // a gap.
    const ChartPoint cell = layout.CellOrigin(index++);
    const std::string label = ChartLabel(value);
    const std::string note = IsBareByte(value) ? Tr("Chart", "types no character")
                             : IsAccent(value) ? AccentNote(value)
                                               : "";
    CellText(p, cell, label, CornerNames(codes.front()), note);
    DrawPath(p, {ChartGroup::Kind::Way, label, codes.front()}, CornersOf(codes.front()),
             MainBox(cell), false);
    if (codes.size() > 1) p.Text({cell.x + 104, cell.y + 34}, Tr("Chart", "other ways"), 9, false, kFaint);
    for (std::size_t i = 1; i < codes.size(); ++i) {
      // Code 0 is already in the main square, so the thumbnails count from i - 1. The fifth, k =
      // 4, falls in column 1 of row 1, at 132 and 68 from the cell's origin.
      const int k = static_cast<int>(i - 1);
      const SquareBox thumb{cell.x + 104 + (k % kThumbColumns) * kThumbStep,
                            cell.y + 40 + (k / kThumbColumns) * kThumbStep, kThumbSide};
      DrawPath(p, {ChartGroup::Kind::Alternative, label, codes[i]}, CornersOf(codes[i]), thumb,
               true);
    }
  }

  // The gestures outside the table, once each.
  {
    const ChartPoint cell = layout.CellOrigin(index++);
    // The first letter of the table that has a capital shows the rule.
    const auto letter = std::find_if(values.begin(), values.end(),
                                     [](const auto& v) { return CapitalOf(v.first) != 0; });
    if (letter != values.end()) {
      // A code holds one corner per base-16 digit, so multiplying by 16 and adding TL appends TL
      // as the last corner.
      const SequenceCode capital = letter->second.front() * 16 + TL;
      const std::string name = Utf8(CapitalOf(letter->first));
      CellText(p, cell, Tr("Chart", "capitals"), TrArgs("Chart", "%1 gives %2", {CornerNames(capital), name}),
             Tr("Chart", "any letter, then TL"));
      DrawPath(p, {ChartGroup::Kind::Capital, name, capital}, CornersOf(capital), MainBox(cell),
               false);
    } else {
      // A table without letters still gets this cell, so that the count in kGestureCells holds.
      CellText(p, cell, Tr("Chart", "capitals"), Tr("Chart", "a letter, then TL"), Tr("Chart", "this table has no letters"));
    }
  }
  {
    const ChartPoint cell = layout.CellOrigin(index++);
    CellText(p, cell, Tr("Chart", "space, quick"), Tr("Chart", "flick right, no corner"),
             Tr("Chart", "then back to the centre"));
    // No corners and code 0: the path is the flick to the right alone. The group's label is fixed
    // English, unlike the cell's translated texts, so it does not vary with the language.
    DrawPath(p, {ChartGroup::Kind::QuickSpace, "space", 0}, {}, MainBox(cell), false, 1);
  }
  {
    const ChartPoint cell = layout.CellOrigin(index++);
    CellText(p, cell, Tr("Chart", "backspace, quick"), Tr("Chart", "flick left, no corner"),
             Tr("Chart", "then back to the centre"));
    DrawPath(p, {ChartGroup::Kind::QuickBackspace, "backspace", 0}, {}, MainBox(cell), false, -1);
  }
  {
    const ChartPoint cell = layout.CellOrigin(index++);
    const SequenceCode command = kMouseModeStroke;
    CellText(p, cell, Tr("Chart", "mouse mode"), CornerNames(command), Tr("Chart", "the stick moves the pointer"));
    DrawPath(p, {ChartGroup::Kind::Command, "mouse mode", command}, CornersOf(command),
             MainBox(cell), false);
  }
  {
    // With completion on, a lone pick corner types the word shown there.
    const ChartPoint cell = layout.CellOrigin(index++);
    CellText(p, cell, Tr("Chart", "word completion"), Tr("Chart", "TL, TR or BL alone"),
             Tr("Chart", "the word shown there, a space"));
    DrawPath(p, {ChartGroup::Kind::Pick, "word", TL}, CornersOf(TL), MainBox(cell), false);
    p.Text({cell.x + 104, cell.y + 40}, Tr("Chart", "when it is on;"), 9, false, kFaint);
    p.Text({cell.x + 104, cell.y + 52}, Tr("Chart", "a backspace"), 9, false, kFaint);
    p.Text({cell.x + 104, cell.y + 64}, Tr("Chart", "right after"), 9, false, kFaint);
    p.Text({cell.x + 104, cell.y + 76}, Tr("Chart", "takes it back"), 9, false, kFaint);
  }
  {
    const ChartPoint cell = layout.CellOrigin(index++);
    CellText(p, cell, Tr("Chart", "typing again"), Tr("Chart", "click on the square"),
             Tr("Chart", "with the switch, in mouse mode"));
    const SquareBox box = MainBox(cell);
    // Drawn outside any group, since ChartGroup has no kind for a click; a filled dot takes the
    // place of a path.
    p.Box({box.x, box.y}, box.side, box.side, {kFrame, 1});
    p.Circle(box.Centre(), 6, {kInk, 1}, &kInk);
  }
}

}  // namespace tavrel
