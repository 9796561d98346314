// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/placement.h"

#include <algorithm>

namespace tavrel {

Rect PlaceBeside(const Rect& owner, std::int32_t width, std::int32_t height, const Rect& work,
                 std::int32_t minWidth) {
  height = std::min(height, work.bottom - work.top);
  std::int32_t left = owner.right;
  const std::int32_t rightRoom = work.right - owner.right;
  const std::int32_t leftRoom = owner.left - work.left;
  if (width > rightRoom) {
    if (width <= leftRoom) {
      left = owner.left - width;
    } else if (std::max(rightRoom, leftRoom) >= minWidth) {
      const bool right = rightRoom >= leftRoom;
      width = right ? rightRoom : leftRoom;
      left = right ? owner.right : owner.left - width;
    } else {
      left = std::max(work.left, work.right - width);
    }
  }
  const std::int32_t top = std::clamp(owner.top, work.top, std::max(work.top, work.bottom - height));
  return Rect{left, top, left + width, top + height};
}

}  // namespace tavrel
