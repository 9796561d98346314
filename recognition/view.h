// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recognition/canvas.h"
#include "recognition/geometry.h"

namespace tavrel {

// What the square and the controllers ask of the window. Called on the
// main thread from inside joystick events.
class View {
 public:
  virtual ~View() = default;
  // One filled dot at p, shown at once, outside the repaint cycle.
  virtual void DrawDot(Point p, Rgb colour) = 0;
  // The whole client area is repainted later, background erased.
  virtual void Invalidate() = 0;
};

}  // namespace tavrel
