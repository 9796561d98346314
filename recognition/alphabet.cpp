// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recognition/alphabet.h"

#include <algorithm>
#include <array>

#include "recognition/corner.h"
#include "recognition/text_file.h"

namespace tavrel {

extern const char kExtendedTableText[];

namespace {

constexpr std::array<const char*, 4> kCornerNames{"TL", "TR", "BR", "BL"};
constexpr std::array<std::int32_t, 4> kCornerIds{TL, TR, BR, BL};
// A table's faults told at once; past these, how many more.
constexpr std::size_t kFaultsShown = 20;

std::optional<std::int32_t> CornerOf(std::string_view word) {
  for (std::size_t i = 0; i < kCornerNames.size(); ++i) {
    if (word == kCornerNames[i]) return kCornerIds[i];
  }
  return std::nullopt;
}

const char* NameOf(std::int32_t corner) {
  for (std::size_t i = 0; i < kCornerIds.size(); ++i) {
    if (kCornerIds[i] == corner) return kCornerNames[i];
  }
  return "?";
}

// The character a table names, or why it names none.
std::optional<Character> CharacterOf(std::string_view word, std::string& why) {
  if (word == "space") return ' ';
  if (word == "tab") return '\t';
  if (word == "backspace") return '\b';
  if (word == "newline") return '\n';
  std::optional<Character> c;
  if (word.size() > 2 && word.substr(0, 2) == "U+" && word.size() <= 8) {
    Character value = 0;
    bool hex = true;
    for (const char h : word.substr(2)) {
      const bool digit = h >= '0' && h <= '9', upper = h >= 'A' && h <= 'F', lower = h >= 'a' && h <= 'f';
      hex = hex && (digit || upper || lower);
      value = value * 16 + static_cast<Character>(digit ? h - '0' : upper ? h - 'A' + 10 : h - 'a' + 10);
    }
    // One character again through UTF-8, so that surrogates and values past U+10FFFF fail.
    if (hex) c = OneCharacter(Utf8(value));
  } else {
    c = OneCharacter(word);
  }
  if (!c) {
    why = "'" + Printable(word) +
          "' is not one character (write it in UTF-8, as U+XXXX, or as space, tab, backspace or newline)";
    return std::nullopt;
  }
  if (*c < 0x20 || (*c >= 0x7F && *c < 0xA0)) {
    why = CodePointName(*c) + " is a control character (tab, backspace and newline have names)";
    return std::nullopt;
  }
  return c;
}

std::vector<AlphabetEntry> DefaultEntries() {
  std::vector<AlphabetEntry> entries;
  for (const TableEntry& e : CharacterTable()) entries.push_back({e.code, CharacterOfByte(e.value)});
  return entries;
}

}  // namespace

std::string CornerNames(SequenceCode code) {
  std::string names;
  for (const std::int32_t c : CornersOf(code)) {
    if (!names.empty()) names += ' ';
    names += NameOf(c);
  }
  return names;
}

const Alphabet& Alphabet::Default() {
  static const Alphabet table = [] {
    Alphabet a;
    a.m_entries = DefaultEntries();
    a.m_name = "default";
    return a;
  }();
  return table;
}

const Alphabet& Alphabet::Extended() {
  static const Alphabet table = [] {
    std::string error;
    std::optional<Alphabet> a = Parse(kExtendedTableText, "extended", error);
    // Built in and checked by the tests: a failure here is a build that went wrong.
    if (!a) std::abort();
    return *a;
  }();
  return table;
}

std::optional<Alphabet> Alphabet::Load(const std::string& nameOrPath, std::string& error) {
  if (nameOrPath == "default") return Default();
  if (nameOrPath == "extended") return Extended();
  std::string text;
  if (!ReadTextFile(nameOrPath, text)) {
    error = "cannot read the table file " + nameOrPath +
            ": check its name and that it may be read, or give --table default or extended";
    return std::nullopt;
  }
  return Parse(text, nameOrPath, error);
}

std::optional<Alphabet> Alphabet::Parse(std::string_view text, const std::string& name,
                                        std::string& error) {
  Alphabet table;
  table.m_name = name;
  // Where each key was given, for "given twice"; 0 for a built-in table's key.
  std::vector<std::pair<SequenceCode, std::size_t>> lines;
  std::size_t lineNumber = 0;
  // What is wrong with a line of words, or nothing once it is taken.
  const auto take = [&](std::vector<std::string_view> words) -> std::string {
    if (words.front() == "include") {
      if (!lines.empty()) return "include comes before the first entry";
      if (words.size() != 2 || (words[1] != "default" && words[1] != "extended")) {
        return "include takes default or extended";
      }
      const Alphabet& base = words[1] == "default" ? Default() : Extended();
      table.m_entries.assign(base.m_entries.begin(), base.m_entries.end());
      for (const AlphabetEntry& e : base.m_entries) lines.emplace_back(e.code, 0);
      return {};
    }
    std::string why;
    const std::optional<Character> value = CharacterOf(words.back(), why);
    if (!value) return why;
    words.pop_back();
    if (words.empty()) return "no corners: a stroke begins in a corner (the quick flicks, without one, type space and backspace)";
    if (words.size() > kMaxTableCorners) {
      return std::to_string(words.size()) + " corners: a sequence has at most " +
             std::to_string(kMaxTableCorners);
    }
    SequenceCode code = 0;
    for (const std::string_view w : words) {
      const std::optional<std::int32_t> corner = CornerOf(w);
      if (!corner) return "'" + Printable(w) + "' is no corner: write TL, TR, BR or BL";
      if ((code & 0xF) == *corner) {
        return std::string(w) + " follows itself: a stroke records a corner once until it leaves it";
      }
      code = code * 16 + *corner;
    }
    const std::string corners = CornerNames(code);
    if (code == kMouseModeStroke) return corners + " is the stroke into mouse mode";
    if ((code & 0xF) == TL && code != 0x21) {
      return corners + " ends in TL, which makes the letter before it a capital";
    }
    if (code == TL || code == TR || code == BL) {
      return corners + " alone picks a word when word completion is on";
    }
    const auto given = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == code; });
    if (given != lines.end()) {
      return corners + (given->second == 0 ? " is in the included table already"
                                           : " is given twice (first on line " +
                                                 std::to_string(given->second) + ")");
    }
    lines.emplace_back(code, lineNumber);
    table.m_entries.push_back({code, *value});
    return {};
  };

  // Every fault, so that a person mends them all in one go.
  std::vector<std::string> faults;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
  while (!text.empty()) {
    ++lineNumber;
    const std::string_view line = NextLine(text);
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t start = line.find_first_not_of(" \t", at);
      if (start == std::string_view::npos) break;
      const std::size_t stop = std::min(line.find_first_of(" \t", start), line.size());
      words.push_back(line.substr(start, stop - start));
      at = stop;
    }
    if (words.empty() || words.front().front() == '#') continue;
    if (std::string why = take(std::move(words)); !why.empty()) {
      faults.push_back(name + ":" + std::to_string(lineNumber) + ": " + why);
    }
  }
  if (!faults.empty()) {
    error.clear();
    for (std::size_t i = 0; i < faults.size() && i < kFaultsShown; ++i) {
      error += (i ? "\n" : "") + faults[i];
    }
    if (faults.size() > kFaultsShown) {
      error += "\n" + name + ": and " + std::to_string(faults.size() - kFaultsShown) + " more";
    }
    return std::nullopt;
  }
  if (table.m_entries.empty()) {
    error = name + ": the table has no entries (one a line: corners, then the character)";
    return std::nullopt;
  }
  std::sort(table.m_entries.begin(), table.m_entries.end(),
            [](const AlphabetEntry& a, const AlphabetEntry& b) { return a.code < b.code; });
  return table;
}

Character Alphabet::Lookup(SequenceCode code) const {
  // Negative codes and every code of more than eight digits end here.
  if (code <= 0 || (static_cast<std::uint64_t>(code) >> 32) != 0) return 0;
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), code,
                                   [](const AlphabetEntry& e, SequenceCode c) { return e.code < c; });
  return (it != m_entries.end() && it->code == code) ? it->value : 0;
}

bool Alphabet::HasAccents() const {
  return std::any_of(m_entries.begin(), m_entries.end(), [](const AlphabetEntry& e) { return IsAccent(e.value); });
}

}  // namespace tavrel
