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

}  // namespace tavrel
