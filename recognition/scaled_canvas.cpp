// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/scaled_canvas.h"

#include <algorithm>
#include <cstdint>

#include "recognition/numeric.h"

namespace tavrel {

std::int32_t Scaled(std::int32_t v, std::int32_t percent) {
  const std::int64_t product = std::int64_t{v} * percent;
  // Rounded down, also below zero, so that the scaled pixels of the picture tile.
  return SaturateToInt32(product >= 0 ? product / 100 : -((-product + 99) / 100));
}

Point Scaled(Point p, std::int32_t percent) { return {Scaled(p.x, percent), Scaled(p.y, percent)}; }

Rect Scaled(const Rect& r, std::int32_t percent) {
  return {Scaled(r.left, percent), Scaled(r.top, percent), Scaled(r.right, percent),
          Scaled(r.bottom, percent)};
}

Point Unscaled(Point p, std::int32_t percent) {
  const auto back = [percent](std::int32_t v) {
    const std::int64_t product = std::int64_t{v} * 100;
    return SaturateToInt32(product >= 0 ? product / percent : -((-product + percent - 1) / percent));
  };
  return {back(p.x), back(p.y)};
}

Pen ScaledCanvas::SelectPen(const Pen& pen) {
  m_thickness = std::max<std::int32_t>(1, Scaled(std::max(pen.width, 1), m_percent));
  Pen thin = pen;
  thin.width = 1;
  const Pen innerOld = m_inner.SelectPen(m_percent == 100 ? pen : thin);
  const Pen old = m_penSet ? m_pen : innerOld;
  m_pen = pen;
  m_penSet = true;
  return old;
}

void ScaledCanvas::Rectangle(const Rect& r) {
  if (m_percent == 100) return m_inner.Rectangle(r);
  Rings(Scaled(r, m_percent), [this](const Rect& ring) { m_inner.Rectangle(ring); });
}

void ScaledCanvas::Ellipse(const Rect& bounds) {
  if (m_percent == 100) return m_inner.Ellipse(bounds);
  Rings(Scaled(bounds, m_percent), [this](const Rect& ring) { m_inner.Ellipse(ring); });
}

template <class Draw>
void ScaledCanvas::Rings(const Rect& s, Draw draw) {
  // The outermost ring is the only one filled: the inner ones are lines.
  draw(s);
  const Brush brush = m_inner.SelectBrush(Brush::Null());
  for (std::int32_t i = 1; i < m_thickness && s.right - s.left > 2 * i && s.bottom - s.top > 2 * i; ++i) {
    draw(Rect{s.left + i, s.top + i, s.right - i, s.bottom - i});
  }
  m_inner.SelectBrush(brush);
}

void ScaledCanvas::MoveTo(Point p) {
  m_current = p;
  m_inner.MoveTo(Scaled(p, m_percent));
}

void ScaledCanvas::LineTo(Point p) {
  if (m_percent == 100) {
    m_current = p;
    return m_inner.LineTo(p);
  }
  // Each pixel of the line becomes a block of pixels: the line drawn again
  // from each pixel of a block's first row and column. At 150 % a block is one
  // or two pixels high: a level line takes the rows of its own pixel's block,
  // so that rows drawn one under another (a filled shape) leave no gap.
  const std::int32_t block = Scaled(1, m_percent);
  const auto span = [this, block](std::int32_t from, std::int32_t to) {
    if (from != to || from == INT32_MAX) return std::max(m_thickness, block);
    return std::max(m_thickness, Scaled(from + 1, m_percent) - Scaled(from, m_percent));
  };
  const std::int32_t blockX = span(m_current.x, p.x), blockY = span(m_current.y, p.y);
  const Point a = Scaled(m_current, m_percent), b = Scaled(p, m_percent);
  for (std::int32_t dy = 0; dy < blockY; ++dy) {
    for (std::int32_t dx = 0; dx < blockX; ++dx) {
      if (dx != 0 && dy != 0 && dx != dy) continue;
      m_inner.MoveTo({a.x + dx, a.y + dy});
      m_inner.LineTo({b.x + dx, b.y + dy});
    }
  }
  m_inner.MoveTo(b);
  m_current = p;
}

void ScaledCanvas::Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) {
  m_inner.Text(Scaled(box, m_percent), text, Scaled(pixelHeight, m_percent));
}

}  // namespace tavrel
