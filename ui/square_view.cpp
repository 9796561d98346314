// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/square_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "control/candidates.h"
#include "control/entry_controller.h"
#include "control/transcript.h"
#include "recognition/scaled_canvas.h"
#include "recognition/canvas.h"
#include "ui/qt_canvas.h"

namespace tavrel {
namespace {

// The mark's box as a widget rectangle; false when no pixel of it is
// inside the widget.
bool DotBox(Point p, bool highContrast, std::int32_t percent, const QRect& widget, QRect& out) {
  const Rect r = Scaled(MarkRect(p, highContrast), percent);
  if (r.right <= widget.left() || r.left > widget.right() || r.bottom <= widget.top() ||
      r.top > widget.bottom()) {
    return false;
  }
  out = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return true;
}

}  // namespace

CSquareView::CSquareView(QWidget* parent) : QWidget(parent) {
  setFixedSize(kClientSize, kClientSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
  setPalette(palette);
  // The background erase of a repaint.
  setAutoFillBackground(true);
}

std::int32_t CSquareView::Percent() const {
  return m_controller ? m_controller->GetAppearance().sizePercent : 100;
}

bool CSquareView::HighContrast() const {
  return m_controller && m_controller->GetAppearance().highContrast;
}

void CSquareView::FitToAppearance() {
  const bool transcript = m_controller && m_controller->GetAppearance().transcript;
  setFixedSize(Scaled(kClientSize, Percent()), Scaled(ClientHeight(transcript), Percent()));
}

void CSquareView::DrawDot(Point p, Rgb colour) {
  QRect box;
  if (!DotBox(p, HighContrast(), Percent(), rect(), box)) return;
  m_dots.push_back({p, colour});
  if (onDot) onDot(p, colour);
  // Shown now, inside the joystick event; only the dot's own box.
  if (isVisible()) repaint(box);
}

void CSquareView::Invalidate() {
  m_dots.clear();
  update();
}

void CSquareView::paintEvent(QPaintEvent* event) {
  // Nothing to draw from before the controller exists or after it has gone.
  // A minimised window gets no paint event on X11: the window manager shows
  // its icon, so there is no icon to draw here.
  if (!m_controller) return;
  QPainter painter(this);
  QtCanvas qt(painter);
  const std::int32_t percent = Percent();
  const bool contrast = HighContrast();
  ScaledCanvas canvas(qt, percent);
  const Appearance& look = m_controller->GetAppearance();
  DrawBackground(canvas, {0, 0, kClientSize, ClientHeight(look.transcript)}, contrast);
  DrawMainWindow(canvas, m_controller->SquareArea(), m_controller->DwellZone(),
                 m_controller->Square(), contrast);
  const QRect area = event->rect();
  for (const Dot& d : m_dots) {
    QRect box;
    if (DotBox(d.p, contrast, percent, rect(), box) && box.intersects(area)) {
      DrawMark(canvas, d.p, d.colour, contrast);
    }
  }
  // The words over the stroke's dots, never under them.
  DrawEntryState(canvas, *m_controller);
  if (m_transcript) DrawTranscript(canvas, *m_controller, *m_transcript);
  if (const std::string hint = m_controller->Hint(); !hint.empty()) {
    // Plainly not the square of text mode: a hint over its upper half.
    const Rect a = Scaled(m_controller->SquareArea(), percent);
    painter.setPen(QColor(0, 0, 128));
    QFont font = painter.font();
    font.setPointSize(14 * percent / 100);
    font.setBold(true);
    painter.setFont(font);
    const QRect half(a.left, a.top, a.right - a.left, (a.bottom - a.top) / 2);
    const QRect text = painter.boundingRect(half, Qt::AlignCenter, QString::fromStdString(hint));
    // On a plate of its own, so that no line of the square crosses it.
    painter.setBrush(Qt::white);
    painter.drawRect(text.adjusted(-Scaled(8, percent), -Scaled(5, percent), Scaled(8, percent),
                                   Scaled(5, percent)));
    painter.drawText(half, Qt::AlignCenter, QString::fromStdString(hint));
  }
  if (onFirstPaint) {
    const std::function<void()> once = std::move(onFirstPaint);
    onFirstPaint = nullptr;
    once();
  }
}

void CSquareView::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (!m_controller || event->button() != Qt::LeftButton || !onSquareClick) return;
  const Rect& a = m_controller->SquareArea();
  const QPoint at = event->position().toPoint();
  const Point p = Unscaled({at.x(), at.y()}, Percent());
  if (p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom) onSquareClick();
}

}  // namespace tavrel
