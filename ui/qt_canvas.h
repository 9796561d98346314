// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas seam over a QPainter, with the pixel rules of the picture the
// window was designed in: a rectangle (l, t, r, b) outlines columns l to
// r - 1 and rows t to b - 1, and an ellipse fills the same box.
#pragma once

#include "recognition/canvas.h"

class QPainter;

namespace tavrel {

class QtCanvas : public Canvas {
 public:
  // Starts with the stock black pen and a white brush, as a fresh paint
  // context does.
  explicit QtCanvas(QPainter& painter);

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void Rectangle(const Rect& r) override;
  void Ellipse(const Rect& bounds) override;
  void MoveTo(Point p) override;
  void LineTo(Point p) override;
  void Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) override;

 private:
  QPainter& m_painter;
  Pen m_pen;
  Brush m_brush;
  Point m_current;
};

}  // namespace tavrel
