// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas seam over a GDI device context. The stock black pen and the
// null brush are the system's own objects; every other pen or brush is
// made when first selected, used again for the same value (a repaint
// selects one brush per dot), and deleted when the canvas goes, after the
// context's own objects have been put back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "recognition/canvas.h"

namespace tavrel {

class GdiCanvas : public Canvas {
 public:
  // Starts with what a fresh context has: the stock black pen and the
  // white brush.
  explicit GdiCanvas(HDC dc);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void Rectangle(const Rect& r) override;
  void Ellipse(const Rect& bounds) override;
  void MoveTo(Point p) override;
  void LineTo(Point p) override;
  void Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) override;

  HDC Dc() const { return m_dc; }

 private:
  template <class Value>
  struct Made {
    Value value;
    HGDIOBJ object;
  };
  template <class Value, class Make>
  static HGDIOBJ Cached(std::vector<Made<Value>>& made, const Value& value, Make make);
  HGDIOBJ PenFor(const Pen& pen);
  // Selects `object` for `next`, unless it could not be made; the value
  // selected before.
  template <class Value>
  Value Swap(Value& current, const Value& next, HGDIOBJ object);
  HGDIOBJ BrushFor(const Brush& brush);

  HDC m_dc;
  HGDIOBJ m_firstPen;
  HGDIOBJ m_firstBrush;
  Pen m_pen;
  Brush m_brush;
  std::vector<Made<Pen>> m_pens;
  std::vector<Made<Brush>> m_brushes;
  std::vector<Made<std::int32_t>> m_fonts;  // by pixel height
};

// UTF-8 as the wide characters Windows draws.
std::wstring WideOf(std::string_view utf8);

}  // namespace tavrel
