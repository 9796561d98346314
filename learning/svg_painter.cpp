// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learning/svg_painter.h"

#include <charconv>
#include <cstdio>

namespace tavrel {
namespace {

// Whatever the process's locale: a point, never a comma.
std::string Num(double v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v,
                                       std::chars_format::fixed, 2);
  std::string s = ec == std::errc() ? std::string(buffer, end) : "0";
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool dot = s.back() == '.';
    s.pop_back();
    if (dot) break;
  }
  return s;
}

std::string Colour(Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string Stroke(const ChartLine& line) {
  return "stroke=\"" + Colour(line.colour) + "\" stroke-width=\"" + Num(line.width) + "\"";
}

std::string Points(const std::vector<ChartPoint>& points) {
  std::string s;
  for (const ChartPoint& p : points) s += (s.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
  return s;
}

const char* KindName(ChartGroup::Kind kind) {
  switch (kind) {
    case ChartGroup::Kind::Way: return "way";
    case ChartGroup::Kind::Alternative: return "alternative";
    case ChartGroup::Kind::Capital: return "capital";
    case ChartGroup::Kind::QuickSpace: return "quick-space";
    case ChartGroup::Kind::QuickBackspace: return "quick-backspace";
    case ChartGroup::Kind::Command: return "command";
    case ChartGroup::Kind::Pick: return "pick";
  }
  return "way";
}

}  // namespace

SvgPainter::SvgPainter(int width, int height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
          "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"sans-serif\">\n"
          "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
}

void SvgPainter::BeginGroup(const ChartGroup& g) {
  m_out += "<g class=\"" + std::string(KindName(g.kind)) + "\" data-label=\"" + Escaped(g.label) +
           "\" data-corners=\"" + CornerNames(g.code) + "\">\n";
}

void SvgPainter::EndGroup() { m_out += "</g>\n"; }

void SvgPainter::Polyline(const std::vector<ChartPoint>& points, const ChartLine& line) {
  m_out += "<polyline points=\"" + Points(points) + "\" fill=\"none\" " + Stroke(line) +
           " stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n";
}

void SvgPainter::Polygon(const std::vector<ChartPoint>& points, Rgb fill) {
  m_out += "<polygon points=\"" + Points(points) + "\" fill=\"" + Colour(fill) + "\"/>\n";
}

void SvgPainter::Circle(ChartPoint c, double radius, const ChartLine& line, const Rgb* fill) {
  m_out += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" + Num(radius) +
           "\" fill=\"" + (fill ? Colour(*fill) : std::string("none")) + "\" " + Stroke(line) +
           "/>\n";
}

void SvgPainter::Box(ChartPoint t, double width, double height, const ChartLine& line) {
  m_out += "<rect x=\"" + Num(t.x) + "\" y=\"" + Num(t.y) + "\" width=\"" + Num(width) +
           "\" height=\"" + Num(height) + "\" fill=\"none\" " + Stroke(line) + "/>\n";
}

void SvgPainter::Text(ChartPoint b, const std::string& text, double size, bool bold, Rgb colour) {
  m_out += "<text x=\"" + Num(b.x) + "\" y=\"" + Num(b.y) + "\" font-size=\"" + Num(size) +
           "\"" + (bold ? " font-weight=\"bold\"" : "") + " fill=\"" + Colour(colour) + "\">" +
           Escaped(text) + "</text>\n";
}

std::string SvgPainter::Finish() { return m_out + "</svg>\n"; }

std::string ChartSvg(const Alphabet& table) {
  const int columns = ChartPageColumns(table);
  const ChartSize page = ChartSizeFor(columns, table);
  SvgPainter svg(page.width, page.height);
  DrawChart(svg, columns, table);
  return svg.Finish();
}

}  // namespace tavrel
