// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random walks of the stick for comparing runs that must agree: holds at
// the places strokes go through (corners, bands, the centre box, its edge)
// and anywhere, each for a random time that is often near a dwell's end,
// with slides between them and the switch pressed now and then.
#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "joystick/drivers/replay/replay_driver.h"

namespace tavrel::testing {

inline Trace RandomWalk(std::uint32_t seed, int steps) {
  std::mt19937 rng(seed);
  const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  struct Place {
    double x, y;
  };
  static constexpr Place kPlaces[] = {
      {2.96, 2.79}, {1.4, 4.35}, {4.52, 4.35}, {4.52, 1.23}, {1.4, 1.23},  // rest, corners
      {4.52, 2.79}, {1.4, 2.79},                                           // bands
      {3.05, 2.85}, {3.2, 3.0},                                            // in the box, its edge
  };
  static constexpr std::uint32_t kHolds[] = {0, 5, 40, 150, 160, 161, 165, 170, 400, 1200, 3000};
  Trace trace;
  trace.name = "walk" + std::to_string(seed);
  std::uint32_t t = 0;
  double x = 2.96, y = 2.79, sw = 0.0;
  const auto line = [&] {
    if (!trace.samples.empty()) t = std::max(t, trace.samples.back().timeMs + 1);
    trace.samples.push_back({t, {x, y, sw}, 0, 0});
  };
  line();
  t = 2600 + static_cast<std::uint32_t>(pick(900));  // past the settle period
  for (int i = 0; i < steps; ++i) {
    double tx, ty;
    if (pick(6) == 0) {
      tx = 1.0 + pick(400) / 100.0;
      ty = 1.0 + pick(400) / 100.0;
    } else {
      const Place& p = kPlaces[pick(static_cast<int>(std::size(kPlaces)))];
      tx = p.x;
      ty = p.y;
    }
    // A slide of a few lines, or a jump.
    const int slide = pick(3) == 0 ? 0 : 1 + pick(6);
    for (int s = 1; s <= slide; ++s) {
      x += (tx - x) / (slide - s + 1);
      y += (ty - y) / (slide - s + 1);
      line();
      t += 1 + static_cast<std::uint32_t>(pick(12));
    }
    x = tx;
    y = ty;
    if (pick(7) == 0) sw = sw > 3.0 ? 0.0 : (pick(2) ? 5.0 : 3.01);
    line();
    t += kHolds[pick(static_cast<int>(std::size(kHolds)))] + static_cast<std::uint32_t>(pick(7));
    // Now and then a line that repeats the last: no change at all.
    if (pick(5) == 0) {
      line();
      t += static_cast<std::uint32_t>(pick(300));
    }
  }
  line();
  return trace;
}

}  // namespace tavrel::testing
