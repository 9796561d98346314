// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The square file: the square's rectangle and its two ratios, eight values,
// one per CRLF line, always in the C locale.
#pragma once

#include <iosfwd>
#include <string>

#include "recognition/geometry.h"

namespace tavrel {

struct SquareFileValues {
  Rect rect;
  CRatio entry;
  CRatio armed;
  friend bool operator==(const SquareFileValues&, const SquareFileValues&) = default;
};

// The file's exact bytes: "%d\r\n" four times, then "%f\r\n" four times.
std::string FormatSquareFile(const SquareFileValues& values);

// Reads eight values separated by any white space. False, with `error`
// giving the line ("3: ...") and naming the value and what is wrong with
// it, when fewer than eight can be read, one does not convert, an integer
// is beyond 32 bits, a ratio is not finite or puts a corner edge beyond
// the 32-bit range, or anything but white space follows the eighth; `out`
// is then untouched.
bool ParseSquareFile(std::istream& in, SquareFileValues& out, std::string& error);

// The same for files. Save writes a temporary file beside the target and
// renames it over the target only once it is complete, so a failed save
// leaves the old file whole. Errors name the file (and, for a file that is
// read but refused, "FILE:LINE: ...") and the system's reason.
bool SaveSquareFile(const std::string& path, const SquareFileValues& values, std::string& error);
bool LoadSquareFile(const std::string& path, SquareFileValues& out, std::string& error);

}  // namespace tavrel
