// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "recognition/geometry.h"

namespace tavrel {

class Canvas;

// Corner identities, screen orientation. They are also the digits of a
// sequence code.
inline constexpr std::int32_t TL = 1;
inline constexpr std::int32_t TR = 2;
inline constexpr std::int32_t BR = 4;
inline constexpr std::int32_t BL = 8;

// One corner region of the square. Disarmed, it is the quadrant beyond the
// inner vertex of entryRect; armed, the quadrant beyond armedRect's inner
// vertex less the half of armedRect that faces the centre.
class CCorner {
 public:
  explicit CCorner(std::int32_t id) : m_id(id) {}

  void Arm() { m_armed = 1; }
  void Disarm() { m_armed = 0; }
  std::int32_t IsArmed() const { return m_armed; }
  std::int32_t Id() const { return m_id; }

  // Both leave the rectangle alone for an identity that is no corner.
  void SetEntryRect(const Rect& square, CRatio ratio);
  void SetArmedRect(const Rect& square, CRatio ratio);
  void GetEntryRect(Rect& out) const { out = m_entryRect; }
  void GetArmedRect(Rect& out) const { out = m_armedRect; }

  // The identity when the point lies in the region's current shape, else 0.
  std::int32_t Hit(Point p) const { return m_armed ? HitArmed(p) : HitEntry(p); }
  std::int32_t HitEntry(Point p) const;
  std::int32_t HitArmed(Point p) const;

  void Draw(Canvas& canvas, bool highContrast = false) const;

 private:
  std::int32_t m_armed = 0;
  Rect m_entryRect;
  Rect m_armedRect;
  std::int32_t m_id;
};

// The corner's rectangle on the square for a ratio; false for an identity
// that is no corner.
bool CornerRect(std::int32_t id, const Rect& square, CRatio ratio, Rect& out);

}  // namespace tavrel
