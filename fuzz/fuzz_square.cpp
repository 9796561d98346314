// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The square-file reader, whatever the bytes. A file it accepts has a normal
// form (written back) that reads back to the same rectangle and ratios to
// within the six decimals of the format, and writes back the same again;
// the square it makes works without fault. One it refuses says LINE: and
// leaves the values untouched.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "control/square_file.h"
#include "recognition/square.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_square: %s\n", what);
  std::abort();
}

bool Parse(const std::string& text, SquareFileValues& v, std::string& error) {
  std::istringstream in(text);
  return ParseSquareFile(in, v, error);
}

// Every corner region's answer at points across and around the square.
std::string Behaviour(const SquareFileValues& v) {
  CSquare square(v.rect);
  square.SetEntryRatio(v.entry);
  square.SetArmedRatio(v.armed);
  std::string seen;
  const std::int64_t w = std::int64_t{v.rect.right} - v.rect.left;
  const std::int64_t h = std::int64_t{v.rect.bottom} - v.rect.top;
  for (int i = -1; i <= 9; ++i) {
    for (int j = -1; j <= 9; ++j) {
      const std::int64_t x = v.rect.left + w * i / 8, y = v.rect.top + h * j / 8;
      if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) continue;
      const Point p{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
      seen += static_cast<char>('0' + square.WhichCorner(p));
      seen += square.InLeftZone(p, 0.8) ? 'L' : '-';
      seen += square.InRightZone(p, 0.8) ? 'R' : '-';
    }
  }
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const SquareFileValues sentinel{{1, 2, 3, 4}, {0.5f, 0.25f}, {0.125f, 0.75f}};
  SquareFileValues v = sentinel;
  std::string error;
  if (!Parse(text, v, error)) {
    const std::size_t colon = error.find(": ");
    if (colon == 0 || colon == std::string::npos ||
        error.find_first_not_of("0123456789") != colon) {
      Fail("refused without LINE: in its message");
    }
    if (!(v == sentinel)) Fail("a refused file changed the values");
    for (const char c : error) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("a control byte of the file in the message");
    }
    return 0;
  }
  const std::string normal = FormatSquareFile(v);
  SquareFileValues again;
  if (!Parse(normal, again, error)) Fail("its normal form is refused");
  if (FormatSquareFile(again) != normal) Fail("its normal form is no fixed point");
  if (!(again.rect == v.rect)) Fail("the rectangle changed on the way");
  // Six decimals keep a ratio to within half a millionth; reading that back
  // adds at most half a float's step there.
  const float before[] = {v.entry.x, v.entry.y, v.armed.x, v.armed.y};
  const float after[] = {again.entry.x, again.entry.y, again.armed.x, again.armed.y};
  for (int i = 0; i < 4; ++i) {
    const float big = std::max(std::fabs(before[i]), std::fabs(after[i]));
    const double step = static_cast<double>(std::nextafter(big, INFINITY)) - big;
    const double d = std::fabs(static_cast<double>(after[i]) - before[i]);
    if (d > 5e-7 + step) Fail("a ratio moved more than its rounding");
  }
  // Six decimals can move the corner edges of a vast square by whole
  // pixels, so the two are not compared; both must work without fault.
  if (Behaviour(v).size() != Behaviour(again).size()) Fail("the squares differ in extent");
  return 0;
}
