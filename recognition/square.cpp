// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/square.h"

#include "recognition/alphabet.h"
#include "recognition/canvas.h"
#include "recognition/view.h"

namespace tavrel {

CSquare::CSquare(const Rect& rect) : m_rect(rect) { UpdateCorners(); }

void CSquare::SetSquareRect(const Rect& rect) {
  m_rect = rect;
  UpdateCorners();
}

void CSquare::SetEntryRatio(CRatio ratio) {
  m_entryRatio = ratio;
  UpdateCorners();
}

void CSquare::SetArmedRatio(CRatio ratio) {
  m_armedRatio = ratio;
  UpdateCorners();
}

void CSquare::UpdateCorners() {
  for (CCorner& c : m_corners) {
    c.SetEntryRect(m_rect, m_entryRatio);
    c.SetArmedRect(m_rect, m_armedRatio);
  }
}

std::int32_t CSquare::WhichCorner(Point p) const {
  for (const CCorner& c : m_corners) {
    if (const std::int32_t hit = c.Hit(p)) return hit;
  }
  return 0;
}

namespace {

// Storage order of the corners, which is also the order they are visited in.
constexpr std::size_t kTL = 0, kTR = 1, kBR = 2, kBL = 3;

double Width(const Rect& r) { return static_cast<double>(std::int64_t{r.right} - r.left); }

}  // namespace

bool CSquare::InLeftZone(Point p, double fraction) const {
  Rect e1, e2;
  m_corners[kTL].GetEntryRect(e1);
  m_corners[kBL].GetEntryRect(e2);
  return p.x <= e1.left + fraction * Width(e1) || p.x <= e2.left + fraction * Width(e2);
}

bool CSquare::InRightZone(Point p, double fraction) const {
  Rect e1, e2;
  m_corners[kTR].GetEntryRect(e1);
  m_corners[kBR].GetEntryRect(e2);
  return p.x >= e1.right - fraction * Width(e1) || p.x >= e2.right - fraction * Width(e2);
}

void CSquare::AddPoint(Point p, View& view) {
  if (m_points.size() == m_points.capacity()) m_points.reserve(m_points.capacity() + kPointBlock);
  m_points.push_back(p);
  view.DrawDot(p, kRed);

  const std::int32_t c = WhichCorner(p);
  if (c == 0 || c == (m_code & 0xF)) return;
  if (m_code == 0) {
    for (CCorner& corner : m_corners) corner.Arm();
    view.Invalidate();
  }
  // Unsigned, so the oldest digit simply falls off the top.
  m_code = static_cast<SequenceCode>((static_cast<std::uint64_t>(m_code) << 4) |
                                     static_cast<std::uint64_t>(c));
}

const Alphabet& CSquare::GetAlphabet() const {
  return m_alphabet ? *m_alphabet : Alphabet::Default();
}

Character CSquare::EndStroke() {
  Character result = 0;
  if (m_code > 0) {
    SequenceCode code = m_code;
    // A trailing TL asks for a capital, except on TR TL, which is backspace.
    const bool capital = (code & TL) != 0 && code != 0x21;
    if (capital) code >>= 4;
    result = GetAlphabet().Lookup(code);
    if (capital) result = CapitalOf(result);
  }
  m_code = 0;
  std::vector<Point>().swap(m_points);
  for (CCorner& corner : m_corners) corner.Disarm();
  return result;
}

}  // namespace tavrel
