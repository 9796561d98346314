// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "recognition/view.h"

namespace tavrel::testing {

// Keeps every view call, in order.
class RecordingView : public View {
 public:
  struct Dot {
    Point p;
    Rgb colour;
    friend bool operator==(const Dot&, const Dot&) = default;
  };
  void DrawDot(Point p, Rgb colour) override { dots.push_back({p, colour}); }
  void Invalidate() override { ++invalidates; }

  std::vector<Dot> dots;
  int invalidates = 0;
};

}  // namespace tavrel::testing
