// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "recognition/corner.h"
#include "recognition/geometry.h"
#include "recognition/letters.h"

namespace tavrel {

class Alphabet;
class Canvas;
class View;

// The corners of one stroke, one 4-bit digit per change of corner, the
// first corner in the highest digit. 0: no corner yet.
using SequenceCode = std::int64_t;

// The square the user writes in: its corner regions and the stroke in
// progress. A stroke is in progress exactly while StrokePoints() is not
// empty.
class CSquare {
 public:
  static constexpr CRatio kDefaultEntryRatio{0.35f, 0.35f};
  static constexpr CRatio kDefaultArmedRatio{0.45f, 0.45f};
  static constexpr std::size_t kPointBlock = 512;

  explicit CSquare(const Rect& rect);

  void SetSquareRect(const Rect& rect);
  void GetSquareRect(Rect& out) const { out = m_rect; }
  void SetEntryRatio(CRatio ratio);
  void SetArmedRatio(CRatio ratio);
  void GetEntryRatio(CRatio& out) const { out = m_entryRatio; }
  void GetArmedRatio(CRatio& out) const { out = m_armedRatio; }
  void UpdateCorners();

  // The first corner, in the order TL, TR, BR, BL, whose region holds p; 0 if none.
  std::int32_t WhichCorner(Point p) const;
  // The quick side bands; y is not looked at.
  bool InLeftZone(Point p, double fraction) const;
  bool InRightZone(Point p, double fraction) const;

  // Records one point of the stroke: it is drawn at once, and a change of
  // corner appends a digit. The stroke's first corner arms all four.
  void AddPoint(Point p, View& view);
  // The stroke's character in the table in use, with the capital rule
  // applied, or 0; the square is left idle whatever the stroke was.
  Character EndStroke();
  // The table strokes are looked up in; the built-in one until set. The
  // table must outlive the square or the next call.
  void SetAlphabet(const Alphabet& alphabet) { m_alphabet = &alphabet; }
  const Alphabet& GetAlphabet() const;
  const std::vector<Point>& StrokePoints() const { return m_points; }
  SequenceCode GetSequenceCode() const { return m_code; }

  // The character table: the byte for a key, 0 for any other code.
  static std::uint8_t LookupCharacter(SequenceCode code);

  // Corners in the order every operation visits them.
  const CCorner& Corner(std::size_t i) const { return m_corners[i]; }
  static constexpr std::size_t kCorners = 4;

  void Draw(Canvas& canvas, bool highContrast = false) const;

 private:
  Rect m_rect;
  CRatio m_entryRatio = kDefaultEntryRatio;
  CRatio m_armedRatio = kDefaultArmedRatio;
  std::array<CCorner, kCorners> m_corners{CCorner{TL}, CCorner{TR}, CCorner{BR}, CCorner{BL}};
  std::vector<Point> m_points;
  SequenceCode m_code = 0;
  const Alphabet* m_alphabet = nullptr;
};

// One key of the character table and the byte it yields.
struct TableEntry {
  SequenceCode code;
  std::uint8_t value;
};
// Every key of the table, in increasing order of code.
std::span<const TableEntry> CharacterTable();
// A code's corners, first corner first.
std::vector<std::int32_t> CornersOf(SequenceCode code);

// The main window's whole picture: the grey dotted frames of the square
// area and the dwell zone, then the square with its dots and corners.
void DrawMainWindow(Canvas& canvas, const Rect& squareArea, const Rect& dwellZone,
                    const CSquare& square, bool highContrast = false);

}  // namespace tavrel
