// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/gdi_canvas.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tavrel {
namespace {

// Draws through a GDI device context and keeps, beside it, the pen and brush values now selected.
// A select call finds or makes the GDI object for a value, selects it and returns the value before
// it, so that a caller can put the old one back by selecting it again. Shapes use what is
// selected, and text takes its colour from the current pen. Objects made on the way stay until the
// destructor, which must run while the context is still valid.
COLORREF Ref(Rgb c) { return RGB(c.r, c.g, c.b); }

// GDI takes 27-bit logical coordinates; anything beyond is far off screen.
constexpr std::int32_t kReach = 1 << 26;
// Keeps a coordinate within 67,108,864 either way: 100,000,000 becomes 67,108,864, and ordinary
// values pass unchanged.
int Clip(std::int32_t v) { return std::clamp(v, -kReach, kReach); }

}  // namespace

GdiCanvas::GdiCanvas(HDC dc)
    : m_dc(dc),
      m_firstPen(SelectObject(dc, GetStockObject(BLACK_PEN))),
      m_firstBrush(SelectObject(dc, GetStockObject(WHITE_BRUSH))),
      m_pen(Pen::Black()) {}

GdiCanvas::~GdiCanvas() {
  // GDI does not delete an object that is still selected into a context, so the first pen and
  // brush go back before the deletes.
  SelectObject(m_dc, m_firstPen);
  SelectObject(m_dc, m_firstBrush);
  for (const auto& p : m_pens) DeleteObject(p.object);
  for (const auto& b : m_brushes) DeleteObject(b.object);
  for (const auto& f : m_fonts) DeleteObject(f.object);
}

// A linear search by value. A failed make returns null and is not stored, so the next request for
// that value tries again.
template <class Value, class Make>
HGDIOBJ GdiCanvas::Cached(std::vector<Made<Value>>& made, const Value& value, Make make) {
  for (const auto& m : made) {
    if (m.value == value) return m.object;
  }
  HGDIOBJ object = make();
  if (object) made.push_back({value, object});
  return object;
}

// The width is held to 1 to 64 pixels: 0 gives 1 and 100 gives 64.
HGDIOBJ GdiCanvas::PenFor(const Pen& pen) {
  if (pen == Pen::Black()) return GetStockObject(BLACK_PEN);
  return Cached(m_pens, pen, [&pen] {
    const int style = pen.style == Pen::Style::Dot ? PS_DOT : PS_SOLID;
    return CreatePen(style, std::clamp(pen.width, 1, 64), Ref(pen.colour));
  });
}

HGDIOBJ GdiCanvas::BrushFor(const Brush& brush) {
  if (brush.hollow) return GetStockObject(NULL_BRUSH);
  return Cached(m_brushes, brush, [&brush] { return CreateSolidBrush(Ref(brush.colour)); });
}

template <class Value>
Value GdiCanvas::Swap(Value& current, const Value& next, HGDIOBJ object) {
  // A copy, because current may be overwritten below. With a null object both the context and
  // current stay as they were, so the two still agree.
  const Value old = current;
  if (object) {
    SelectObject(m_dc, object);
    current = next;
  }
  return old;
}

Pen GdiCanvas::SelectPen(const Pen& pen) { return Swap(m_pen, pen, PenFor(pen)); }

Brush GdiCanvas::SelectBrush(const Brush& brush) { return Swap(m_brush, brush, BrushFor(brush)); }

void GdiCanvas::Rectangle(const Rect& r) {
  ::Rectangle(m_dc, Clip(r.left), Clip(r.top), Clip(r.right), Clip(r.bottom));
}

void GdiCanvas::Ellipse(const Rect& b) {
  ::Ellipse(m_dc, Clip(b.left), Clip(b.top), Clip(b.right), Clip(b.bottom));
}

void GdiCanvas::MoveTo(Point p) { MoveToEx(m_dc, Clip(p.x), Clip(p.y), nullptr); }

void GdiCanvas::LineTo(Point p) { ::LineTo(m_dc, Clip(p.x), Clip(p.y)); }

// The first conversion only counts, the second fills. Empty text gives a count of 0 and an empty
// string.
std::wstring WideOf(std::string_view utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(n, 0)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

void GdiCanvas::Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) {
  HGDIOBJ font = Cached(m_fonts, pixelHeight, [pixelHeight]() -> HGDIOBJ {
    // A negative height asks for that character height in pixels.
    return CreateFontA(-std::max(1, pixelHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "MS Shell Dlg");
  });
  const std::wstring wide = WideOf(text);
  // Without a font the text is drawn in whatever font the context has.
  HGDIOBJ oldFont = font ? SelectObject(m_dc, font) : nullptr;
  const int oldMode = SetBkMode(m_dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(m_dc, RGB(m_pen.colour.r, m_pen.colour.g, m_pen.colour.b));
  RECT r{Clip(box.left), Clip(box.top), Clip(box.right), Clip(box.bottom)};
  DrawTextW(m_dc, wide.c_str(), static_cast<int>(wide.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(m_dc, oldColour);
  SetBkMode(m_dc, oldMode);
  // The destructor puts back just the pen and brush, so a cached font must leave the context here
  // or it could not be deleted there.
  if (oldFont) SelectObject(m_dc, oldFont);
}

}  // namespace tavrel
