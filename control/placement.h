// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window of ours goes beside its owner, for every front end. All
// rectangles are outer ones, frames included, with exclusive right and
// bottom edges, in screen pixels.
#pragma once

#include <cstdint>

#include "recognition/geometry.h"

namespace tavrel {

// A window of `width` by `height` beside `owner`: to the right, else to
// the left, made narrower (down to `minWidth`) where that lets it fit
// there; over the owner only when neither side has room for that. Never
// taller than the work area, and kept within it.
Rect PlaceBeside(const Rect& owner, std::int32_t width, std::int32_t height, const Rect& work,
                 std::int32_t minWidth);

}  // namespace tavrel
