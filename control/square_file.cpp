// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/square_file.h"

#include "language/language.h"

#include "control/atomic_file.h"
#include "recognition/letters.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <string_view>
#include <system_error>

namespace tavrel {
namespace {

constexpr const char* kValueNames[8] = {
    "square left",   "square top",    "square right",  "square bottom",
    "entry ratio x", "entry ratio y", "armed ratio x", "armed ratio y",
};
constexpr const char* kOrdinals[8] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};

std::string Describe(int i) {
  return std::string("the ") + kOrdinals[i] + " value (" + kValueNames[i] + ")";
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Numbers are read as a scanf conversion reads them, as the longest prefix
// that is a number, but without the locale's help.
bool ParseInt(std::string_view& text, std::int32_t& out, bool& outOfRange) {
  std::string_view t = text;
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  std::int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ptr == t.data()) return false;
  if (ec == std::errc::result_out_of_range || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    outOfRange = true;
    return false;
  }
  out = static_cast<std::int32_t>(v);
  text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
  return true;
}

bool ParseRatio(std::string_view& text, float& out) {
  std::string_view t = text;
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  const auto [ptr, ec] =
      std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::general);
  if (ptr == t.data()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too large for a float is refused as not finite; too small is zero.
    double d = 0.0;
    std::from_chars(t.data(), ptr, d, std::chars_format::general);
    out = std::fabs(d) < 1.0 ? std::copysign(0.0f, static_cast<float>(d))
                             : std::numeric_limits<float>::infinity();
  }
  text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
  return true;
}

std::string Shown(float f) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

// The start of a value, for a message that quotes it.
std::string Quoted(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && n < 20 && !IsSpace(static_cast<unsigned char>(text[n]))) ++n;
  return "'" + Printable(text.substr(0, n)) + "'";
}

// Whether every corner edge a ratio makes on `r` stays within int32.
bool RatioFits(const Rect& r, double ratio, bool horizontal) {
  const double lo = horizontal ? r.left : r.top;
  const double hi = horizontal ? r.right : r.bottom;
  const double extent = (hi - lo) * ratio;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  for (double edge : {lo + extent, hi - extent}) {
    if (!(edge > kMin - 1.0 && edge < kMax + 1.0)) return false;
  }
  return true;
}

std::string SystemReason() { return std::strerror(errno); }

}  // namespace

std::string FormatSquareFile(const SquareFileValues& v) {
  std::string out;
  char buf[64];
  for (std::int32_t i : {v.rect.left, v.rect.top, v.rect.right, v.rect.bottom}) {
    const auto r = std::to_chars(buf, buf + sizeof buf, i);
    out.append(buf, r.ptr);
    out += "\r\n";
  }
  for (float f : {v.entry.x, v.entry.y, v.armed.x, v.armed.y}) {
    // Widened to double, six digits after the point, rounded: "%f". Any
    // float fits the buffer (at most 39 digits, the point and six more).
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f),
                                 std::chars_format::fixed, 6);
    out.append(buf, r.ptr);
    out += "\r\n";
  }
  return out;
}

bool ParseSquareFile(std::istream& in, SquareFileValues& out, std::string& error) {
  // A square file is some 60 bytes; eight values lie well within the first MiB.
  constexpr std::size_t kMaxRead = 1 << 20;
  std::string buffer;
  char chunk[4096];
  while (buffer.size() < kMaxRead) {
    in.read(chunk, sizeof chunk);
    if (in.gcount() <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (buffer.size() > kMaxRead) buffer.resize(kMaxRead);
  std::string_view text = buffer;

  // The line of a place in the text, for the message.
  const auto lineAt = [&buffer](std::string_view rest) {
    const auto consumed = static_cast<std::ptrdiff_t>(buffer.size() - rest.size());
    return std::to_string(1 + std::count(buffer.begin(), buffer.begin() + consumed, '\n')) + ": ";
  };
  std::int32_t ints[4] = {};
  float ratios[4] = {};
  std::string ratioLines[4];
  for (int i = 0; i < 8; ++i) {
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    const std::string at = lineAt(text);
    if (i >= 4) ratioLines[i - 4] = at;
    if (text.empty()) {
      error = at + "only " + std::to_string(i) +
              " of the 8 values could be read (a square file holds left, top, right, bottom, "
              "then the entry and the armed ratio, x and y)";
      return false;
    }
    const std::string quoted = Quoted(text);
    if (i < 4) {
      bool outOfRange = false;
      if (!ParseInt(text, ints[i], outOfRange)) {
        error = at + Describe(i) + " " + quoted + " " +
                (outOfRange ? "is beyond the 32-bit range" : "is not a whole number");
        return false;
      }
    } else if (!ParseRatio(text, ratios[i - 4])) {
      error = at + Describe(i) + " " + quoted + " is not a decimal number";
      return false;
    } else if (!std::isfinite(ratios[i - 4])) {
      error = at + Describe(i) + " " + quoted + " is not a finite number";
      return false;
    }
  }
  // We write nothing after them: more is a damaged file, or no square file.
  while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (!text.empty()) {
    error = lineAt(text) + Quoted(text) + " follows the 8 values (a square file holds nothing "
            "after them: this one is damaged, or no square file)";
    return false;
  }
  SquareFileValues v;
  v.rect = Rect{ints[0], ints[1], ints[2], ints[3]};
  v.entry = CRatio{ratios[0], ratios[1]};
  v.armed = CRatio{ratios[2], ratios[3]};
  for (int i = 0; i < 4; ++i) {
    if (!RatioFits(v.rect, ratios[i], i % 2 == 0)) {
      error = ratioLines[i] + Describe(i + 4) + " " + Shown(ratios[i]) +
              " puts a corner edge beyond the range of screen coordinates";
      return false;
    }
  }
  out = v;
  return true;
}

bool SaveSquareFile(const std::string& path, const SquareFileValues& values, std::string& error) {
  std::string reason;
  if (WriteFileAtomically(path, FormatSquareFile(values), reason)) return true;
  error = TrArgs("Messages", "cannot save the square to %1: %2", {path, reason});
  return false;
}

bool LoadSquareFile(const std::string& path, SquareFileValues& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = TrArgs("Messages", "cannot open the square file %1: it is a folder", {path});
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = TrArgs("Messages", "cannot open the square file %1: %2", {path, SystemReason()});
    return false;
  }
  std::string why;
  if (!ParseSquareFile(in, out, why)) {
    error = path + ":" + why;
    return false;
  }
  return true;
}

}  // namespace tavrel
