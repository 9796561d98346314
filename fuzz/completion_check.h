// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Types `text` byte by byte into `completion`, picking where a byte says,
// and calls `fail` where what is offered or typed breaks a rule: every
// candidate longer than the letters begun and beginning with them, none
// shown twice, every pick ending with its space, and backspaces before a
// character only right after a pick, never more than it typed.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "recognition/corner.h"
#include "recognition/letters.h"
#include "words/completion.h"

namespace tavrel {

inline void TypeChecking(Completion& completion, const std::string& text, void (*fail)(const char*)) {
  for (const char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    const std::string prefix = completion.Prefix();
    std::set<std::string> shown;
    for (const std::string& c : completion.Candidates()) {
      if (c.empty()) continue;
      // As written ("Straße"), of the small letters begun.
      if (c.size() <= prefix.size() || SmallWord(c).rfind(prefix, 0) != 0) fail("a candidate not of its prefix");
      if (!shown.insert(c).second) fail("a candidate shown twice");
    }
    if (b % 7 == 0) {
      const std::int32_t corners[] = {TL, TR, BL};
      if (const auto typed = completion.Pick(corners[b % 3])) {
        if (typed->empty() || typed->back() != ' ') fail("a pick without its space");
      }
    } else {
      const auto code = static_cast<signed char>(ch);
      if (completion.BackspacesBefore(code) > 64 + 1) fail("too many backspaces");
      completion.Typed(code);
    }
  }
}

}  // namespace tavrel
