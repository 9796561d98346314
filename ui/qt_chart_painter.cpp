// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_chart_painter.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "control/atomic_file.h"

namespace tavrel {
namespace {

QColor Q(Rgb c) { return QColor(c.r, c.g, c.b); }

QPolygonF Poly(const std::vector<ChartPoint>& points) {
  QPolygonF poly;
  for (const ChartPoint& p : points) poly << QPointF(p.x, p.y);
  return poly;
}

}  // namespace

void QtChartPainter::Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) {
  QPen pen(Q(line.colour), line.width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  m_p.setPen(pen);
  m_p.setBrush(Qt::NoBrush);
  m_p.drawPolyline(Poly(points));
}

void QtChartPainter::Polygon(const std::vector<ChartPoint>& points, Rgb fill) {
  m_p.setPen(Qt::NoPen);
  m_p.setBrush(Q(fill));
  m_p.drawPolygon(Poly(points));
}

void QtChartPainter::Circle(ChartPoint c, double radius, const ChartLine& line, const Rgb* fill) {
  m_p.setPen(QPen(Q(line.colour), line.width));
  m_p.setBrush(fill ? QBrush(Q(*fill)) : QBrush(Qt::NoBrush));
  m_p.drawEllipse(QPointF(c.x, c.y), radius, radius);
}

void QtChartPainter::Box(ChartPoint t, double width, double height, const ChartLine& line) {
  m_p.setPen(QPen(Q(line.colour), line.width));
  m_p.setBrush(Qt::NoBrush);
  m_p.drawRect(QRectF(t.x, t.y, width, height));
}

void QtChartPainter::Text(ChartPoint b, const std::string& text, double size, bool bold,
                          Rgb colour) {
  QFont font("Sans Serif");
  font.setPixelSize(static_cast<int>(size));
  font.setBold(bold);
  m_p.setFont(font);
  m_p.setPen(Q(colour));
  m_p.drawText(QPointF(b.x, b.y), QString::fromStdString(text));
}

QImage ChartImage(const Alphabet& table) {
  const int columns = ChartPageColumns(table);
  const ChartSize page = ChartSizeFor(columns, table);
  QImage image(page.width, page.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QtChartPainter chart(painter);
  DrawChart(chart, columns, table);
  return image;
}

bool WriteChartPng(const std::string& path, const Alphabet& table, std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!ChartImage(table).save(&buffer, "PNG")) {
    error = "cannot make the chart's PNG image";
    return false;
  }
  std::string reason;
  if (!WriteFileAtomically(path, bytes.toStdString(), reason)) {
    error = "cannot write the chart to " + path + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace tavrel
