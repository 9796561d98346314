// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing of the square and its corners. Every step puts back the pen and
// brush it found, in reverse order of selection.
#include <algorithm>

#include "recognition/canvas.h"
#include "recognition/corner.h"
#include "recognition/numeric.h"
#include "recognition/square.h"

namespace tavrel {

Rect DotRect(Point p) {
  return Rect{SaturateToInt32(std::int64_t{p.x} - 3), SaturateToInt32(std::int64_t{p.y} - 3),
              SaturateToInt32(std::int64_t{p.x} + 3), SaturateToInt32(std::int64_t{p.y} + 3)};
}

void DrawDot(Canvas& canvas, Point p, Rgb colour) {
  const Brush oldBrush = canvas.SelectBrush(Brush::Solid(colour));
  canvas.Ellipse(DotRect(p));
  canvas.SelectBrush(oldBrush);
}

namespace {

constexpr Pen kHighContrastPen{Pen::Style::Solid, kHighContrastWidth, kHighContrastLine};
constexpr std::int32_t kMarkReach = 6;

// A filled triangle, row by row, for a canvas that only draws lines.
void FillTriangle(Canvas& canvas, const Point (&t)[3], Rgb colour) {
  const Pen old = canvas.SelectPen(Pen{Pen::Style::Solid, 1, colour});
  const std::int32_t top = std::min({t[0].y, t[1].y, t[2].y});
  const std::int32_t bottom = std::max({t[0].y, t[1].y, t[2].y});
  for (std::int32_t y = top; y <= bottom; ++y) {
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
      const Point a = t[i], b = t[(i + 1) % 3];
      if ((y < std::min(a.y, b.y)) || (y > std::max(a.y, b.y))) continue;
      const double x = a.y == b.y ? a.x : a.x + (b.x - a.x) * double(y - a.y) / double(b.y - a.y);
      const double x2 = a.y == b.y ? b.x : x;
      lo = any ? std::min({lo, x, x2}) : std::min(x, x2);
      hi = any ? std::max({hi, x, x2}) : std::max(x, x2);
      any = true;
    }
    if (!any) continue;
    canvas.MoveTo({TruncToInt32(lo), y});
    canvas.LineTo({TruncToInt32(hi), y});
  }
  canvas.SelectPen(old);
}

}  // namespace

Rect MarkRect(Point p, bool highContrast) {
  if (!highContrast) return DotRect(p);
  return Rect{SaturateToInt32(std::int64_t{p.x} - kMarkReach), SaturateToInt32(std::int64_t{p.y} - kMarkReach),
              SaturateToInt32(std::int64_t{p.x} + kMarkReach + 1),
              SaturateToInt32(std::int64_t{p.y} + kMarkReach + 1)};
}

void DrawMark(Canvas& canvas, Point p, Rgb colour, bool highContrast) {
  if (!highContrast) return DrawDot(canvas, p, colour);
  const Rect r = MarkRect(p, true);
  if (colour == kYellow) {
    const Pen old = canvas.SelectPen(kHighContrastPen);
    canvas.MoveTo({r.left, p.y});
    canvas.LineTo({r.right, p.y});
    canvas.MoveTo({p.x, r.top});
    canvas.LineTo({p.x, r.bottom});
    canvas.SelectPen(old);
    return;
  }
  const bool flick = colour == kMagenta;
  const Rgb fill = colour == kRed ? kYellow : flick ? Rgb{0, 255, 255} : colour;
  const Pen oldPen = canvas.SelectPen(Pen{Pen::Style::Solid, 1, fill});
  const Brush oldBrush = canvas.SelectBrush(Brush::Solid(fill));
  if (flick) {
    canvas.Rectangle(r);
  } else {
    canvas.Ellipse(r);
  }
  canvas.SelectBrush(oldBrush);
  canvas.SelectPen(oldPen);
}

void DrawBackground(Canvas& canvas, const Rect& client, bool highContrast) {
  if (!highContrast) return;
  const Pen oldPen = canvas.SelectPen(Pen{Pen::Style::Solid, 1, kHighContrastBackground});
  const Brush oldBrush = canvas.SelectBrush(Brush::Solid(kHighContrastBackground));
  canvas.Rectangle(client);
  canvas.SelectBrush(oldBrush);
  canvas.SelectPen(oldPen);
}

namespace {

// The armed shape: the triangle whose right angle sits at the square's own corner.
bool ArmedTriangle(const CCorner& corner, Point (&out)[3]) {
  Rect r;
  corner.GetArmedRect(r);
  const Point lt{r.left, r.top}, rt{r.right, r.top}, lb{r.left, r.bottom}, rb{r.right, r.bottom};
  switch (corner.Id()) {
    case TL: out[0] = lt, out[1] = rt, out[2] = lb; return true;
    case TR: out[0] = rt, out[1] = rb, out[2] = lt; return true;
    case BR: out[0] = rb, out[1] = lb, out[2] = rt; return true;
    case BL: out[0] = lb, out[1] = lt, out[2] = rb; return true;
    default: return false;
  }
}

}  // namespace

void CCorner::Draw(Canvas& canvas, bool highContrast) const {
  const Brush oldBrush = canvas.SelectBrush(Brush::Null());
  const Pen oldPen = canvas.SelectPen(highContrast ? kHighContrastPen : Pen::Black());
  Point path[3];
  if (!m_armed) {
    canvas.Rectangle(m_entryRect);
  } else if (ArmedTriangle(*this, path)) {
    canvas.MoveTo(path[0]);
    canvas.LineTo(path[1]);
    canvas.LineTo(path[2]);
    canvas.LineTo(path[0]);
  }
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);
}

void CSquare::Draw(Canvas& canvas, bool highContrast) const {
  if (highContrast) {
    // The armed corners' fill first, the marks over it, the lines over both.
    for (const CCorner& c : m_corners) {
      Point triangle[3];
      if (c.IsArmed() && ArmedTriangle(c, triangle)) FillTriangle(canvas, triangle, kHighContrastArmed);
    }
    for (const Point& p : m_points) DrawMark(canvas, p, kRed, true);
    const Brush oldBrush = canvas.SelectBrush(Brush::Null());
    const Pen oldPen = canvas.SelectPen(kHighContrastPen);
    canvas.Rectangle(m_rect);
    for (const CCorner& c : m_corners) c.Draw(canvas, true);
    canvas.SelectPen(oldPen);
    canvas.SelectBrush(oldBrush);
    return;
  }
  const Brush oldBrush = canvas.SelectBrush(Brush::Solid(kRed));
  // Dots first, so the outline and the corner lines lie over them.
  for (const Point& p : m_points) canvas.Ellipse(DotRect(p));
  canvas.SelectBrush(Brush::Null());
  const Pen oldPen = canvas.SelectPen(Pen::Black());
  canvas.Rectangle(m_rect);
  for (const CCorner& c : m_corners) c.Draw(canvas);
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);
}

void DrawMainWindow(Canvas& canvas, const Rect& squareArea, const Rect& dwellZone,
                    const CSquare& square, bool highContrast) {
  const Pen oldPen = canvas.SelectPen(Pen::Dotted(highContrast ? kHighContrastFrame : kGrey));
  const Brush oldBrush = canvas.SelectBrush(Brush::Null());
  canvas.Rectangle(squareArea);
  canvas.Rectangle(dwellZone);
  canvas.SelectBrush(oldBrush);
  canvas.SelectPen(oldPen);
  square.Draw(canvas, highContrast);
}

}  // namespace tavrel
