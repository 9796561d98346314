// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain-text files people write for the program (a table, a word
// list): read whole, then taken a line at a time, a Windows line end
// counting as a line end.
#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// False when the file cannot be opened or read, or is a folder.
bool ReadTextFile(const std::string& path, std::string& text);
// The first line of `text`, without its line end, and `text` past it.
std::string_view NextLine(std::string_view& text);

// Calls `each(line, fail)` for each line of `text` that is not empty, until
// one returns false; `fail(what)` puts "NAME:LINE: what" in `error` and
// returns false. False when a line failed.
template <typename Each>
bool ForEachLine(std::string_view text, const std::string& name, std::string& error, Each each) {
  std::size_t lineNo = 0;
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    ++lineNo;
    if (line.empty()) continue;
    const auto fail = [&](const std::string& what) {
      error = name + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    if (!each(line, fail)) return false;
  }
  return true;
}

}  // namespace tavrel
