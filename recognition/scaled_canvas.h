// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture at a size of its own: every coordinate, line and text of a
// drawing grows by the same factor, so that the window at 200 % is the
// window at 100 % with each pixel twice as wide and high. A line n pixels
// wide is drawn as n lines of one pixel side by side, inside the shape's
// edges as at 100 %, so that it lands on exactly the pixels the factor
// says on every platform.
#pragma once

#include <cstdint>

#include "recognition/canvas.h"

namespace tavrel {

// Sizes offered, in percent; 100 is the picture as it always was.
inline constexpr std::int32_t kSizes[] = {100, 150, 200, 300};
constexpr bool IsSize(std::int32_t percent) {
  for (const std::int32_t s : kSizes) {
    if (s == percent) return true;
  }
  return false;
}

// A length or coordinate at `percent`, rounded down; saturates.
std::int32_t Scaled(std::int32_t v, std::int32_t percent);
Point Scaled(Point p, std::int32_t percent);
Rect Scaled(const Rect& r, std::int32_t percent);
// Back from the scaled picture to the picture's own coordinates.
Point Unscaled(Point p, std::int32_t percent);

class ScaledCanvas : public Canvas {
 public:
  ScaledCanvas(Canvas& inner, std::int32_t percent) : m_inner(inner), m_percent(percent) {}

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override { return m_inner.SelectBrush(brush); }
  void Rectangle(const Rect& r) override;
  void Ellipse(const Rect& bounds) override;
  void MoveTo(Point p) override;
  void LineTo(Point p) override;
  void Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) override;

 private:
  // A shape `m_thickness` lines wide: the shape, then rings inside it.
  template <class Draw>
  void Rings(const Rect& scaled, Draw draw);

  Canvas& m_inner;
  std::int32_t m_percent;
  Pen m_pen = Pen::Black();
  bool m_penSet = false;
  std::int32_t m_thickness = 1;  // the scaled pen's width
  Point m_current{0, 0};         // in the picture's coordinates
};

}  // namespace tavrel
