// Drawing of the square and its corners. Every step puts back the pen and
// brush it found, in reverse order of selection.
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

void CCorner::Draw(Canvas& canvas) const {
  const Brush oldBrush = canvas.SelectBrush(Brush::Null());
  const Pen oldPen = canvas.SelectPen(Pen::Black());
  if (m_armed) {
    // The triangle's right angle sits at the square's own corner.
    const Rect& r = m_armedRect;
    const Point lt{r.left, r.top}, rt{r.right, r.top}, lb{r.left, r.bottom}, rb{r.right, r.bottom};
    const Point* path = nullptr;
    const Point tl[] = {lt, rt, lb}, tr[] = {rt, rb, lt}, br[] = {rb, lb, rt}, bl[] = {lb, lt, rb};
    switch (m_id) {
      case TL: path = tl; break;
      case TR: path = tr; break;
      case BR: path = br; break;
      case BL: path = bl; break;
      default: break;
    }
    if (path) {
      canvas.MoveTo(path[0]);
      canvas.LineTo(path[1]);
      canvas.LineTo(path[2]);
      canvas.LineTo(path[0]);
    }
  } else {
    canvas.Rectangle(m_entryRect);
  }
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);
}

void CSquare::Draw(Canvas& canvas) const {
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
                    const CSquare& square) {
  const Pen oldPen = canvas.SelectPen(Pen::Dotted(kGrey));
  const Brush oldBrush = canvas.SelectBrush(Brush::Null());
  canvas.Rectangle(squareArea);
  canvas.Rectangle(dwellZone);
  canvas.SelectBrush(oldBrush);
  canvas.SelectPen(oldPen);
  square.Draw(canvas);
}

}  // namespace tavrel
