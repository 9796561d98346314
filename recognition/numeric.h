// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions that never overflow. Wherever the value fits they give exactly
// what a plain truncating conversion gives; beyond that they saturate.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavrel {

// Truncates toward zero. NaN gives 0; values beyond the int32 range give
// the nearest end of it.
constexpr std::int32_t TruncToInt32(double v) {
  constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  if (!(v == v)) return 0;  // NaN
  if (v <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (v >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

constexpr std::int32_t SaturateToInt32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace tavrel
