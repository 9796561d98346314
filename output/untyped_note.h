// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A route that cannot type a character says so once, at the first such
// character, on standard error; the character and every later one it
// cannot type are left out, and nothing else goes out in their place.
#pragma once

#include <string>

namespace tavrel {

class UntypedNote {
 public:
  // `route`: the --output name; `why`: what the route lacks, and what to do.
  UntypedNote(std::string route, std::string why) : m_route(std::move(route)), m_why(std::move(why)) {}
  void Untyped(char32_t character);

 private:
  std::string m_route, m_why;
  bool m_said = false;
};

}  // namespace tavrel
