// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's commands as plain data, for every front end: the menu, its
// accelerators, the rules that enable and mark its items, the dwell
// settings, and the checks of the Choose Number box. No platform here.
#pragma once

#include <cstdint>
#include <span>
#include <optional>
#include <string>

#include "language/language.h"

namespace tavrel {

// Command numbers: the identities the handlers and the update rules use.
namespace cmd {
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSaveAs = 32770;
inline constexpr int kDefineSquare = 32771;
inline constexpr int kRememberSettings = 32774;
inline constexpr int kExit = 32773;
inline constexpr int kModeMouse = 32780;
inline constexpr int kModeText = 32781;
inline constexpr int kWordCompletion = 32782;
inline constexpr int kExtendedTable = 32783;
inline constexpr int kLearnWords = 32784;
// Mode > Language, the submenu, and its items: one a language, in the
// order of kLanguages.
inline constexpr int kLanguage = 32785;
inline constexpr int kLanguageFirst = 32820;
inline constexpr int kSize100 = 32810;
inline constexpr int kSize150 = 32811;
inline constexpr int kSize200 = 32812;
inline constexpr int kSize300 = 32813;
inline constexpr int kHighContrast = 32814;
inline constexpr int kTranscript = 32815;
inline constexpr int kAlwaysOnTop = 32816;
inline constexpr int kDwellVeryLong = 32791;
inline constexpr int kDwellLong = 32792;
inline constexpr int kDwellMedium = 32793;
inline constexpr int kDwellShort = 32794;
inline constexpr int kDwellVeryShort = 32795;
inline constexpr int kDwellSwitch = 32796;
inline constexpr int kDwellCustom = 32797;
inline constexpr int kAbout = 32799;
inline constexpr int kGestureChart = 32800;
inline constexpr int kPractice = 32801;
inline constexpr int kForgetLearned = 32802;
}  // namespace cmd

// One row of the menu: a popup's title starts a popup; a command of 0 is a
// separator. `text` carries the access key after its "&".
struct MenuRow {
  const char* popup;   // set on a popup's first row only
  const char* text;    // nullptr for a separator
  const char* second;  // the second column, or nullptr
  int command;
};
// Menu 129, in order.
std::span<const MenuRow> MenuTable();
// An item's full text: "text\tsecond", or just "text".
std::string ItemText(const MenuRow& row);
// The same in the language chosen; and an item's English text so.
std::string TranslatedItemText(const MenuRow& row);
std::string TranslatedMenuText(const std::string& english);

// Accelerator table 134: Ctrl with a letter, and nothing else held.
struct Accelerator {
  char key;  // upper case
  int command;
};
std::span<const Accelerator> AcceleratorTable();
// The command of Ctrl+`key` (any case), 0 if none.
int AcceleratorCommand(char key);

// What the update rules read.
struct Settings {
  bool mouseMode = false;
  std::int32_t dwellMs = 160;
  bool completion = false;     // word completion is on
  bool canComplete = false;    // and can be turned on
  bool extended = false;       // the extended table is in use
  std::int32_t sizePercent = 100;
  bool highContrast = false;
  bool transcript = false;
  bool onTop = true;  // the window stays above the others
  bool remember = false;     // File > Remember Settings
  bool canRemember = false;  // there is a place for the settings file
  bool learning = false;     // Mode > Learn My Words
  bool canLearn = false;     // there is a place for the learned words
  Language language = Language::English;  // Mode > Language
};
// The command of a language's item, and the language of a command (nothing
// for any other command).
int LanguageCommand(Language language);
std::optional<Language> LanguageOf(int command);
// What an update handler leaves an item with.
struct ItemState {
  bool enabled = true;
  bool radio = false;  // marked
  // The mark is a check of its own, not the dot of one of a group.
  bool check = false;
};
// Runs the update handler of `command` on `state`; false (the state left
// alone) when the command has none.
bool UpdateItem(int command, const Settings& settings, ItemState& state);

// The size a View item sets, in percent; 0 for any other command.
std::int32_t SizeOf(int command);
bool IsViewCommand(int command);

// The dwell time a preset or Switch sets; -1 for Custom and any other
// command.
std::int32_t PresetDwell(int command);
bool IsDwellCommand(int command);

// The Custom item holds the last custom value in its text.
std::int32_t CustomValueOf(const std::string& itemText);  // atoi of what follows the last tab
std::string CustomItemText(std::int32_t ms);              // "Custom...\t<ms>"

// The Choose Number box's check of its text, as "%u" reads it: blanks
// skipped, an optional sign, digits, and reading stops at the first other
// character. A number that a sign makes negative, or that is too large for
// 32 bits, is outside the range rather than wrapped around.
enum class NumberCheck { Ok, NotANumber, OutOfRange };
inline constexpr std::uint32_t kMinChosen = 1;
inline constexpr std::uint32_t kMaxChosen = 2000;
NumberCheck CheckChosenNumber(const std::string& text, std::uint32_t& number);
const char* NumberMessage(NumberCheck check);  // nullptr for Ok

}  // namespace tavrel
