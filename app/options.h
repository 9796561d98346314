// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"

namespace tavrel {

struct Options {
  enum class Source { Auto, Joystick, Evdev, Replay, Comedi, Daq };
  enum class Output { Auto, XTest, Uinput, Wlroots, Kwin, Mutter, SendInput, Print, Text, None };

  Source source = Source::Auto;
  int joystickIndex = 0;
  std::string evdevPath;  // --source evdev:PATH; empty: the first joystick found
  std::string tracePath;
  std::string comediDevice = "/dev/comedi0";
  std::string daqDevice = "Dev1";
  Output output = Output::Auto;
  bool headless = false;
  bool mouseMode = false;
  std::int32_t dwellMs = 160;
  std::string squarePath;
  bool help = false;
  bool version = false;
  bool listJoysticks = false;
  bool listOutputs = false;
  // For uinput where the desktop does not tell its layout: XKB names.
  std::string keyboardLayout;
  std::string keyboardVariant;
  bool stats = false;
  bool reconnect = false;    // the window's default, headless only when asked
  bool noReconnect = false;
  bool noSleep = false;  // tick every 5 ms even while nothing can change
  std::string chartPath;     // write the gesture chart there and exit
  std::string practicePath;  // practise, saving the session there
  bool complete = false;       // word completion on at the start
  std::string wordsPath;      // the words it offers, instead of the built-in list
  bool learn = false;         // learn the person's words (--learn, or the settings)
  std::string learnPath;      // --learn's file; empty: the desktop's own place
  // The texts' and the words' language: --language, else the settings',
  // else the locale's.
  Language language = Language::English;
  std::string table = "default";  // default, extended, or a table file
  std::int32_t sizePercent = 100;  // the window's size: 100, 150, 200 or 300
  bool highContrast = false;       // also on when the desktop asks for it
  bool transcript = false;         // what was typed, under the square
  std::string settingsPath;  // --settings; empty: the desktop's own place
  bool noSettings = false;
  // Every option given, by name ("--dwell"): those win over the settings file.
  std::vector<std::string> given;
  bool Given(std::string_view name) const {
    for (const std::string& g : given) {
      if (g == name) return true;
    }
    return false;
  }
  std::uint64_t phraseSeed = 0;
  friend bool operator==(const Options&, const Options&) = default;
};

// False on a usage error, with one line in `error` naming the bad option.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

std::string HelpText();
std::string VersionText();

}  // namespace tavrel
