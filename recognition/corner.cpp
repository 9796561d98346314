// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/corner.h"

#include "recognition/numeric.h"

namespace tavrel {
namespace {

// Strict test against the two inner edges only: the region runs outward
// without bound.
bool InQuadrant(std::int32_t id, const Rect& r, Point p) {
  switch (id) {
    case TL: return p.x < r.right && p.y < r.bottom;
    case TR: return p.x > r.left && p.y < r.bottom;
    case BR: return p.x > r.left && p.y > r.top;
    case BL: return p.x < r.right && p.y > r.top;
    default: return false;
  }
}

}  // namespace

bool CornerRect(std::int32_t id, const Rect& square, CRatio ratio, Rect& out) {
  const std::int32_t l = square.left, t = square.top, r = square.right, b = square.bottom;
  // 64-bit extents: an extreme square must not overflow. The float ratio is
  // widened as it is, and the edge is formed in double before truncation.
  const double w = static_cast<double>(std::int64_t{r} - l);
  const double h = static_cast<double>(std::int64_t{b} - t);
  const std::int32_t nearLeft = TruncToInt32(l + w * static_cast<double>(ratio.x));
  const std::int32_t nearRight = TruncToInt32(r - w * static_cast<double>(ratio.x));
  const std::int32_t nearTop = TruncToInt32(t + h * static_cast<double>(ratio.y));
  const std::int32_t nearBottom = TruncToInt32(b - h * static_cast<double>(ratio.y));
  switch (id) {
    case TL: out = Rect{l, t, nearLeft, nearTop}; return true;
    case TR: out = Rect{nearRight, t, r, nearTop}; return true;
    case BR: out = Rect{nearRight, nearBottom, r, b}; return true;
    case BL: out = Rect{l, nearBottom, nearLeft, b}; return true;
    default: return false;
  }
}

void CCorner::SetEntryRect(const Rect& square, CRatio ratio) {
  CornerRect(m_id, square, ratio, m_entryRect);
}

void CCorner::SetArmedRect(const Rect& square, CRatio ratio) {
  CornerRect(m_id, square, ratio, m_armedRect);
}

std::int32_t CCorner::HitEntry(Point p) const {
  return InQuadrant(m_id, m_entryRect, p) ? m_id : 0;
}

std::int32_t CCorner::HitArmed(Point p) const {
  const Rect& r = m_armedRect;
  if (!InQuadrant(m_id, r, p)) return 0;
  // The half of armedRect nearer the centre: its inner vertex and the two
  // next to it. A point on the bounding diagonal stays with the corner.
  const Point lt{r.left, r.top}, rt{r.right, r.top}, lb{r.left, r.bottom}, rb{r.right, r.bottom};
  int inner = 0;
  switch (m_id) {
    case TL: inner = InTriangle(p, rt, rb, lb); break;
    case TR: inner = InTriangle(p, lt, lb, rb); break;
    case BR: inner = InTriangle(p, rt, lt, lb); break;
    case BL: inner = InTriangle(p, lt, rt, rb); break;
    default: return 0;
  }
  return inner ? 0 : m_id;
}

}  // namespace tavrel
