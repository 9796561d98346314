// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing operations the painting code needs. Pens and brushes are
// values: selecting one returns the one it replaces, so a drawing step can
// put back exactly what it found.
#pragma once

#include <cstdint>
#include <string_view>

#include "recognition/geometry.h"

namespace tavrel {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kGrey{125, 125, 125};

struct Pen {
  enum class Style : std::uint8_t { Solid, Dot };
  Style style = Style::Solid;
  std::int32_t width = 1;
  Rgb colour = kBlack;
  friend constexpr bool operator==(const Pen&, const Pen&) = default;

  // The stock black pen, which is also what a fresh canvas starts with.
  static constexpr Pen Black() { return Pen{}; }
  static constexpr Pen Dotted(Rgb c) { return Pen{Style::Dot, 1, c}; }
};

struct Brush {
  bool hollow = false;
  Rgb colour = {255, 255, 255};
  friend constexpr bool operator==(const Brush&, const Brush&) = default;

  static constexpr Brush Null() { return Brush{true, {0, 0, 0}}; }
  static constexpr Brush Solid(Rgb c) { return Brush{false, c}; }
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Each returns the pen or brush that was selected before.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  // Outlined with the current pen, filled with the current brush.
  virtual void Rectangle(const Rect& r) = 0;
  virtual void Ellipse(const Rect& bounds) = 0;
  virtual void MoveTo(Point p) = 0;
  virtual void LineTo(Point p) = 0;
  // One line of UTF-8 text centred in `box`, `pixelHeight` tall, in the
  // current pen's colour over what is already there.
  virtual void Text(const Rect& box, std::string_view text, std::int32_t pixelHeight) = 0;
};

// The 6 by 6 bounds of the dot drawn for a point.
Rect DotRect(Point p);

// One dot of `colour` at p, outlined with the current pen.
void DrawDot(Canvas& canvas, Point p, Rgb colour);

// High contrast: light thick lines and large marks on a dark square, each
// kind of mark a shape of its own as well as a colour of its own.
inline constexpr Rgb kHighContrastBackground{0, 0, 0};
inline constexpr Rgb kHighContrastLine{255, 255, 255};
inline constexpr Rgb kHighContrastFrame{200, 200, 200};
inline constexpr Rgb kHighContrastArmed{0, 0, 120};
inline constexpr Rgb kHighContrastText{160, 255, 255};
inline constexpr std::int32_t kHighContrastWidth = 3;
// The bounds of the mark drawn for a dot of `colour` at p.
Rect MarkRect(Point p, bool highContrast);
// A dot as the picture shows it: DrawDot, or in high contrast a yellow
// disc for a stroke's point (red), a cyan square for a flick's (magenta),
// a white cross for a traced point (yellow).
void DrawMark(Canvas& canvas, Point p, Rgb colour, bool highContrast);
// High contrast's dark ground over `client`; nothing otherwise.
void DrawBackground(Canvas& canvas, const Rect& client, bool highContrast);

}  // namespace tavrel
