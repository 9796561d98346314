// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table in use: which character each corner sequence types. The
// built-in table, the extended one (the built-in table with punctuation,
// symbols and accents), or a person's own table read from a file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/letters.h"
#include "recognition/square.h"

namespace tavrel {

// BR TR BL TR: the stroke into mouse mode. No table may use it.
inline constexpr SequenceCode kMouseModeStroke = 0x4282;
inline constexpr std::size_t kMaxTableCorners = 8;

struct AlphabetEntry {
  SequenceCode code;
  Character value;
};

class Alphabet {
 public:
  static const Alphabet& Default();
  static const Alphabet& Extended();
  // "default", "extended", or a table file. On failure `error` holds why
  // the file cannot be read, or a line "FILE:LINE: what is wrong" for each
  // faulty line (up to 20, then "FILE: and N more").
  static std::optional<Alphabet> Load(const std::string& nameOrPath, std::string& error);
  // A table file's text; `name` is what its messages call it.
  static std::optional<Alphabet> Parse(std::string_view text, const std::string& name,
                                       std::string& error);

  // The character of a key, 0 for any other code.
  Character Lookup(SequenceCode code) const;
  // Every key, in increasing order of code.
  std::span<const AlphabetEntry> Entries() const { return m_entries; }
  // "default", "extended" or the file's path.
  const std::string& Name() const { return m_name; }
  bool IsDefault() const { return m_name == "default"; }
  bool HasAccents() const;

 private:
  std::vector<AlphabetEntry> m_entries;
  std::string m_name;
};

// A code as its corners' names: "TR TL BL BR".
std::string CornerNames(SequenceCode code);

}  // namespace tavrel
