// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_canvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace tavrel {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen ToQPen(const Pen& p) {
  QPen pen(ToQColor(p.colour));
  pen.setWidth(std::clamp(p.width, 1, 64));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (p.style == Pen::Style::Dot) pen.setDashPattern({3, 3});  // three on, three off
  return pen;
}

QBrush ToQBrush(const Brush& b) {
  return b.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(b.colour));
}

// Far beyond the widget: a rectangle edge out there is not seen, and Qt's
// int rectangles cannot overflow.
constexpr std::int64_t kReach = 1 << 15;
int Clip(std::int64_t v) { return static_cast<int>(std::clamp(v, -kReach, kReach)); }

// The box of columns l to r - 1 and rows t to b - 1 as the rectangle whose
// one-pixel outline covers exactly them; false when it covers no pixel.
bool OutlineBox(const Rect& r, QRect& out) {
  const std::int64_t l = std::min(r.left, r.right), rr = std::max(r.left, r.right);
  const std::int64_t t = std::min(r.top, r.bottom), b = std::max(r.top, r.bottom);
  if (rr - l < 1 || b - t < 1) return false;
  const int x0 = Clip(l), y0 = Clip(t), x1 = Clip(rr - 1), y1 = Clip(b - 1);
  // drawRect outlines x to x + width inclusive.
  out = QRect(x0, y0, x1 - x0, y1 - y0);
  return true;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : m_painter(painter), m_pen(Pen::Black()) {
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_painter.setPen(ToQPen(m_pen));
  m_painter.setBrush(ToQBrush(m_brush));
}

Pen QtCanvas::SelectPen(const Pen& pen) {
  const Pen old = m_pen;
  m_pen = pen;
  m_painter.setPen(ToQPen(pen));
  return old;
}

Brush QtCanvas::SelectBrush(const Brush& brush) {
  const Brush old = m_brush;
  m_brush = brush;
  m_painter.setBrush(ToQBrush(brush));
  return old;
}

void QtCanvas::Rectangle(const Rect& r) {
  QRect box;
  if (OutlineBox(r, box)) m_painter.drawRect(box);
}

void QtCanvas::Ellipse(const Rect& bounds) {
  QRect box;
  if (OutlineBox(bounds, box)) m_painter.drawEllipse(box);
}

void QtCanvas::MoveTo(Point p) { m_current = p; }

void QtCanvas::Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) {
  m_painter.save();
  QFont font = m_painter.font();
  font.setPixelSize(std::max(1, pixelHeight));
  m_painter.setFont(font);
  m_painter.setPen(QColor(m_pen.colour.r, m_pen.colour.g, m_pen.colour.b));
  m_painter.drawText(QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top),
                     Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  m_painter.restore();
}

void QtCanvas::LineTo(Point p) {
  // In floating point, which Qt clips itself: no endpoint can overflow.
  m_painter.drawLine(QLineF(m_current.x, m_current.y, p.x, p.y));
  m_current = p;
}

}  // namespace tavrel
