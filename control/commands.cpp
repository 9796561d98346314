// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/commands.h"

#include "language/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace tavrel {
namespace {

#define TAVREL_MENU
// A title row is told from a separator, whose command is 0, only by its -1, so no item may use -1
// as its command.
#define TAVREL_POPUP(title) {title, nullptr, nullptr, -1},
#define TAVREL_END_POPUP()
#define TAVREL_ITEM(text, command) {nullptr, text, nullptr, command},
#define TAVREL_ITEM2(text, second, command) {nullptr, text, second, command},
#define TAVREL_SEPARATOR() {nullptr, nullptr, nullptr, 0},
constexpr MenuRow kListed[] = {
#include "control/menu_table.def"
};
#undef TAVREL_MENU
#undef TAVREL_POPUP
#undef TAVREL_END_POPUP
#undef TAVREL_ITEM
#undef TAVREL_ITEM2
#undef TAVREL_SEPARATOR

// The listed rows with each popup's title folded into its first item.
constexpr std::size_t kRows = [] {
  // Separators count and only title rows don't. This must skip exactly the rows that kMenu skips:
  // a smaller count would make n run past the array, a larger one would leave blank rows at its
  // end.
  std::size_t n = 0;
  for (const MenuRow& r : kListed) n += r.command != -1;
  return n;
}();
constexpr std::array<MenuRow, kRows> kMenu = [] {
  std::array<MenuRow, kRows> rows{};
  std::size_t n = 0;
  const char* popup = nullptr;
  for (const MenuRow& r : kListed) {
    // A title makes no row of its own but waits for the next row. A title, Open and Save become
    // two rows: Open carrying the title, Save with a null popup. A title directly followed by
    // another is lost.
    if (r.command == -1) {
      popup = r.popup;
      continue;
    }
    // The whole row is copied first, since the copy also overwrites popup with the listed row's
    // null.
    rows[n] = r;
    rows[n++].popup = popup;
    // Cleared after one use, or each later row would start a popup again.
    popup = nullptr;
  }
  return rows;
}();

#define TAVREL_ACCELERATORS
// Only the first character of the key counts, and it must be upper case to match in
// AcceleratorCommand.
#define TAVREL_ACCEL(key, command) {key[0], command},
constexpr Accelerator kAccelerators[] = {
#include "control/menu_table.def"
};
#undef TAVREL_ACCELERATORS
#undef TAVREL_ACCEL

struct Preset {
  int command;
  std::int32_t ms;
};
// The times must differ from one another: UpdateItem marks each preset whose time equals the
// current one, so a duplicate would mark two items.
constexpr std::array<Preset, 6> kPresets{{
    {cmd::kDwellVeryLong, 260},
    {cmd::kDwellLong, 210},
    {cmd::kDwellMedium, 160},
    {cmd::kDwellShort, 110},
    {cmd::kDwellVeryShort, 60},
    {cmd::kDwellSwitch, 0},
}};

}  // namespace

std::span<const MenuRow> MenuTable() { return kMenu; }

std::string ItemText(const MenuRow& row) {
  std::string text = row.text ? row.text : "";
  if (row.second) text += std::string("\t") + row.second;
  return text;
}

std::string TranslatedMenuText(const std::string& english) {
  const std::size_t tab = english.find('\t');
  // The columns are looked up apart, so the tab is never part of a text to translate. Without a
  // tab, substr takes the whole string.
  std::string text = Tr("Menu", english.substr(0, tab).c_str());
  if (tab == std::string::npos) return text;
  // The dwell items' milliseconds are numbers in every language.
  const std::string second = english.substr(tab + 1);
  return text + "\t" + (second.starts_with("Ctrl+") ? Tr("Menu", second.c_str()) : second);
}

std::string TranslatedItemText(const MenuRow& row) { return TranslatedMenuText(ItemText(row)); }

std::span<const Accelerator> AcceleratorTable() { return kAccelerators; }

int AcceleratorCommand(char key) {
  // The cast matters where char is signed: toupper is undefined for negative values other than
  // EOF.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (const Accelerator& a : kAccelerators) {
    if (a.key == upper) return a.command;
  }
  return 0;
}

std::int32_t PresetDwell(int command) {
  for (const Preset& p : kPresets) {
    if (p.command == command) return p.ms;
  }
  // Not 0, because 0 is the time that Switch sets.
  return -1;
}

std::int32_t SizeOf(int command) {
  switch (command) {
    case cmd::kSize100: return 100;
    case cmd::kSize150: return 150;
    case cmd::kSize200: return 200;
    case cmd::kSize300: return 300;
    default: return 0;
  }
}

bool IsViewCommand(int command) {
  // Rests on the numbering: 32810 to 32815 takes in the sizes, high contrast and the transcript,
  // while kAlwaysOnTop at 32816 falls just outside.
  return command >= cmd::kSize100 && command <= cmd::kTranscript;
}

bool IsDwellCommand(int command) {
  return command >= cmd::kDwellVeryLong && command <= cmd::kDwellCustom;
}

bool UpdateItem(int command, const Settings& s, ItemState& state) {
  // Languages come before the switch because their command numbers follow from positions in
  // kLanguages and have no constants to use as case labels.
  if (const std::optional<Language> language = LanguageOf(command)) {
    state.radio = *language == s.language;
    return true;
  }
  switch (command) {
    case cmd::kDefineSquare:
      state.enabled = !s.mouseMode;
      return true;
    case cmd::kModeMouse:
      state.radio = s.mouseMode;
      return true;
    case cmd::kModeText:
      state.radio = !s.mouseMode;
      return true;
    case cmd::kWordCompletion:
      // Enabled and marked are set independently, so an item can be greyed and still show its
      // mark.
      state.enabled = s.canComplete;
      state.radio = s.completion;
      state.check = true;
      return true;
    case cmd::kExtendedTable:
      state.radio = s.extended;
      state.check = true;
      return true;
    case cmd::kLearnWords:
      state.enabled = s.canLearn;
      state.radio = s.learning;
      state.check = true;
      return true;
    case cmd::kForgetLearned:
      state.enabled = s.canLearn;
      return true;
    case cmd::kHighContrast:
      state.radio = s.highContrast;
      state.check = true;
      return true;
    case cmd::kTranscript:
      state.radio = s.transcript;
      state.check = true;
      return true;
    case cmd::kAlwaysOnTop:
      state.radio = s.onTop;
      state.check = true;
      return true;
    case cmd::kRememberSettings:
      state.enabled = s.canRemember;
      state.radio = s.remember;
      state.check = true;
      return true;
    case cmd::kSize100:
    case cmd::kSize150:
    case cmd::kSize200:
    case cmd::kSize300:
      // A size other than these four leaves all of them unmarked.
      state.radio = SizeOf(command) == s.sizePercent;
      return true;
    default:
      break;
  }
  if (!IsDwellCommand(command)) return false;
  if (command == cmd::kDwellCustom) {
    // Custom is marked exactly when no preset is.
    bool preset = false;
    // With 160 ms kDwellMedium is marked and Custom is not; with 175 ms no preset matches, so
    // Custom is.
    for (const Preset& p : kPresets) preset = preset || p.ms == s.dwellMs;
    state.radio = !preset;
  } else {
    state.radio = PresetDwell(command) == s.dwellMs;
  }
  return true;
}

std::int32_t CustomValueOf(const std::string& itemText) {
  // Reads back what CustomItemText writes: "Custom...\t175" gives 175. Text without digits after
  // the tab gives 0.
  const std::size_t tab = itemText.rfind('\t');
  const std::string after = tab == std::string::npos ? itemText : itemText.substr(tab + 1);
  // atoi, without its undefined overflow: saturated at the int32 range.
  std::size_t i = 0;
  while (i < after.size() && std::isspace(static_cast<unsigned char>(after[i]))) ++i;
  bool negative = false;
  if (i < after.size() && (after[i] == '+' || after[i] == '-')) negative = after[i++] == '-';
  std::int64_t value = 0;
  for (; i < after.size() && std::isdigit(static_cast<unsigned char>(after[i])); ++i) {
    // The cap of 2^32 lies beyond int32 with either sign, so the clamp below still ends at the
    // limit, and the next step of ten times the value can't overflow 64 bits. "99999999999" stops
    // at 4294967296 and returns 2147483647.
    value = std::min<std::int64_t>(value * 10 + (after[i] - '0'), std::int64_t{1} << 32);
  }
  value = negative ? -value : value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

int LanguageCommand(Language language) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // The command is the language's position, so reordering kLanguages renumbers the items.
    // LanguageOf is the inverse and must use the same base.
    if (kLanguages[i].language == language) return cmd::kLanguageFirst + static_cast<int>(i);
  }
  return 0;
}

std::optional<Language> LanguageOf(int command) {
  const int i = command - cmd::kLanguageFirst;
  if (i < 0 || i >= static_cast<int>(kLanguages.size())) return std::nullopt;
  return kLanguages[static_cast<std::size_t>(i)].language;
}

std::string CustomItemText(std::int32_t ms) { return Tr("Menu", "Custom...") + "\t" + std::to_string(ms); }

// Writes `number` only when the result is Ok. "12abc" gives 12; "abc" and a lone "+" are
// NotANumber; "0", "-5" and "2001" are OutOfRange.
NumberCheck CheckChosenNumber(const std::string& text, std::uint32_t& number) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool digits = false;
  std::uint64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    digits = true;
    // Held just past the range: any larger number is as far outside it.
    value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(text[i] - '0'),
                                    std::uint64_t{kMaxChosen} + 1);
  }
  // The flag tells empty text from "0", since value is 0 for both.
  if (!digits) return NumberCheck::NotANumber;
  if (negative || value < kMinChosen || value > kMaxChosen) return NumberCheck::OutOfRange;
  number = static_cast<std::uint32_t>(value);
  return NumberCheck::Ok;
}

const char* NumberMessage(NumberCheck check) {
  switch (check) {
    case NumberCheck::NotANumber:
      return TAVREL_TR_NOOP("Boxes", "Please enter a positive integer.");
    case NumberCheck::OutOfRange:
      // The limits are spelled out here, so this text has to change together with kMinChosen and
      // kMaxChosen.
      return TAVREL_TR_NOOP("Boxes", "Please enter an integer between 1 and 2000.");
    case NumberCheck::Ok:
      break;
  }
  return nullptr;
}

}  // namespace tavrel
