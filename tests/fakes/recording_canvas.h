// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "recognition/canvas.h"

namespace tavrel::testing {

// Logs every call as one readable line and keeps the selection state, so a
// test can compare the whole drawing call by call.
class RecordingCanvas : public Canvas {
 public:
  // Something no drawing code selects, so a restore is visible.
  static constexpr Pen kStartPen{Pen::Style::Solid, 3, {0, 0, 255}};
  static constexpr Brush kStartBrush{false, {0, 128, 0}};

  Pen SelectPen(const Pen& p) override {
    log.push_back("pen " + Describe(p));
    const Pen old = pen;
    pen = p;
    return old;
  }
  Brush SelectBrush(const Brush& b) override {
    log.push_back("brush " + Describe(b));
    const Brush old = brush;
    brush = b;
    return old;
  }
  void Rectangle(const Rect& r) override { log.push_back("rectangle " + Describe(r)); }
  void Ellipse(const Rect& r) override { log.push_back("ellipse " + Describe(r)); }
  void MoveTo(Point p) override { log.push_back("move " + Describe(p)); }
  void LineTo(Point p) override { log.push_back("line " + Describe(p)); }
  void Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) override {
    log.push_back("text " + Describe(box) + " " + std::to_string(pixelHeight) + " " +
                  std::string(text));
  }

  static std::string Describe(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
  static std::string Describe(const Pen& p) {
    if (p == Pen::Black()) return "black";
    return std::string(p.style == Pen::Style::Dot ? "dot " : "solid ") + std::to_string(p.width) +
           " " + Describe(p.colour);
  }
  static std::string Describe(const Brush& b) {
    return b.hollow ? "null" : "solid " + Describe(b.colour);
  }
  static std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << r.left << " " << r.top << " " << r.right << " " << r.bottom;
    return s.str();
  }
  static std::string Describe(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

  Pen pen = kStartPen;
  Brush brush = kStartBrush;
  std::vector<std::string> log;
};

}  // namespace tavrel::testing
