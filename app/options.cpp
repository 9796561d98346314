// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/options.h"

#include "tavrel_version.h"

#include "app/chart_file.h"
#include "recognition/letters.h"
#include "recognition/scaled_canvas.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tavrel {
namespace {

// An argument in a message, in quotes, with control characters shown as
// \xNN so that the message stays one line whatever was typed.
std::string Quoted(std::string_view s) {
  std::string out = "'";
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out + "'";
}

bool ParseWhole(std::string_view s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && out >= lo && out <= hi;
}

bool ParseSource(std::string_view v, Options& o, std::string& error) {
  if (v == "auto") {
    o.source = Options::Source::Auto;
    return true;
  }
  if (v == "joystick") {
    o.source = Options::Source::Joystick;
    o.joystickIndex = 0;
    return true;
  }
  if (v.starts_with("joystick:")) {
    long long n = 0;
    if (!ParseWhole(v.substr(9), 0, 1000, n)) {
      error = "--source joystick:N takes the number of a joystick from 0 (the first), not " +
              Quoted(v.substr(9));
      return false;
    }
    o.source = Options::Source::Joystick;
    o.joystickIndex = static_cast<int>(n);
    return true;
  }
  // NAME alone takes the default device, NAME:DEVICE that one; NAME: alone is refused.
  struct Device {
    std::string_view name;
    Options::Source source;
    std::string Options::*device;
    const char* fallback;
    const char* missing;
  };
  static const Device kDevices[] = {
      {"evdev", Options::Source::Evdev, &Options::evdevPath, "",
       "--source evdev:PATH needs the joystick's event device, such as /dev/input/event5"},
      {"comedi", Options::Source::Comedi, &Options::comediDevice, "/dev/comedi0",
       "--source comedi:DEVICE needs the board's device file, such as /dev/comedi0"},
      {"daq", Options::Source::Daq, &Options::daqDevice, "Dev1",
       "--source daq:DEVICE needs the board's name, such as Dev1, or its number"},
  };
  for (const Device& d : kDevices) {
    const bool bare = v == d.name;
    if (!bare && !(v.starts_with(d.name) && v.size() > d.name.size() && v[d.name.size()] == ':'))
      continue;
    if (v.size() == d.name.size() + 1) {
      error = d.missing;
      return false;
    }
    o.source = d.source;
    o.*d.device = bare ? d.fallback : std::string(v.substr(d.name.size() + 1));
    return true;
  }
  if (v.starts_with("replay:")) {
    if (v.size() == 7) {
      error = "--source replay:FILE needs the trace file's name";
      return false;
    }
    o.source = Options::Source::Replay;
    o.tracePath = std::string(v.substr(7));
    return true;
  }
  error = "--source takes auto, joystick[:N], evdev[:PATH], comedi[:DEVICE], daq[:DEVICE] or "
          "replay:FILE, not " +
          Quoted(v);
  return false;
}

bool ParseOutput(std::string_view v, Options& o, std::string& error) {
  struct Name {
    std::string_view name;
    Options::Output output;
  } names[] = {{"auto", Options::Output::Auto},       {"xtest", Options::Output::XTest},
               {"uinput", Options::Output::Uinput},   {"wlroots", Options::Output::Wlroots},
               {"kwin", Options::Output::Kwin},       {"mutter", Options::Output::Mutter},
               {"sendinput", Options::Output::SendInput},
               {"print", Options::Output::Print},
               {"text", Options::Output::Text},   {"none", Options::Output::None}};
  for (const Name& n : names) {
    if (v == n.name) {
      o.output = n.output;
      return true;
    }
  }
  error = "--output takes auto, xtest, uinput, wlroots, kwin, mutter, sendinput, print, text or "
          "none, not " + Quoted(v);
  return false;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool inlineValue = false;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    const auto takesValue = [&](std::string_view name) {
      if (arg != name) return false;
      if (!inlineValue) {
        if (i + 1 >= argc) return true;  // reported below
        value = argv[++i];
      }
      return true;
    };
    const auto needsValue = [&] {
      if (!inlineValue && value.data() == nullptr) {
        error = std::string(arg) + " needs a value (see --help)";
        return true;
      }
      return false;
    };
    if (arg == "--headless" || arg == "--help" || arg == "-h" || arg == "--version" ||
        arg == "--list-joysticks" || arg == "--list-outputs" || arg == "--stats" ||
        arg == "--reconnect" || arg == "--no-reconnect" || arg == "--complete" || arg == "--high-contrast" ||
        arg == "--transcript" || arg == "--no-sleep" || arg == "--no-settings") {
      if (inlineValue) {
        error = std::string(arg) + " takes no value";
        return false;
      }
      if (arg == "--headless") o.headless = true;
      if (arg == "--help" || arg == "-h") o.help = true;
      if (arg == "--version") o.version = true;
      if (arg == "--list-joysticks") o.listJoysticks = true;
      if (arg == "--list-outputs") o.listOutputs = true;
      if (arg == "--stats") o.stats = true;
      if (arg == "--reconnect") o.reconnect = true;
      if (arg == "--no-reconnect") o.noReconnect = true;
      if (arg == "--complete") o.complete = true;
      if (arg == "--high-contrast") o.highContrast = true;
      if (arg == "--transcript") o.transcript = true;
      if (arg == "--no-sleep") o.noSleep = true;
      if (arg == "--no-settings") o.noSettings = true;
    } else if (takesValue("--source")) {
      if (needsValue() || !ParseSource(value, o, error)) return false;
    } else if (takesValue("--output")) {
      if (needsValue() || !ParseOutput(value, o, error)) return false;
    } else if (takesValue("--keyboard-layout")) {
      if (needsValue()) return false;
      const std::string_view layout = value.substr(0, value.find(':'));
      const std::string_view variant =
          layout.size() < value.size() ? value.substr(layout.size() + 1) : std::string_view{};
      const auto isName = [](std::string_view n) {
        return std::all_of(n.begin(), n.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        });
      };
      if (layout.empty() || !isName(layout) || !isName(variant)) {
        error = "--keyboard-layout takes LAYOUT or LAYOUT:VARIANT in XKB's names (us, de, "
                "fr:oss, ...), not " + Quoted(value);
        return false;
      }
      o.keyboardLayout = std::string(layout);
      o.keyboardVariant = std::string(variant);
    } else if (takesValue("--mode")) {
      if (needsValue()) return false;
      if (value != "text" && value != "mouse") {
        error = "--mode takes text or mouse, not " + Quoted(value);
        return false;
      }
      o.mouseMode = value == "mouse";
    } else if (takesValue("--dwell")) {
      if (needsValue()) return false;
      long long ms = 0;
      if (!ParseWhole(value, 0, 2000, ms)) {
        error = "--dwell takes 0 (the switch ends gestures) or a whole number of milliseconds "
                "from 1 to 2000, not " + Quoted(value);
        return false;
      }
      o.dwellMs = static_cast<std::int32_t>(ms);
    } else if (takesValue("--size")) {
      if (needsValue()) return false;
      long long percent = 0;
      if (!ParseWhole(value, 100, 300, percent) || !IsSize(static_cast<std::int32_t>(percent))) {
        error = "--size takes 100, 150, 200 or 300 (percent of the window's size), not " + Quoted(value);
        return false;
      }
      o.sizePercent = static_cast<std::int32_t>(percent);
    } else if (takesValue("--square")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--square needs the square file's name";
        return false;
      }
      o.squarePath = std::string(value);
    } else if (takesValue("--chart")) {
      if (needsValue()) return false;
      if (ChartFileTypeOf(value) == ChartFileType::Unknown) {
        error = "--chart writes SVG or PNG: its file's name must end in .svg or .png, not " +
                Quoted(value);
        return false;
      }
      o.chartPath = std::string(value);
    } else if (takesValue("--words")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--words needs the name of a word list (one word a line, a count after a tab)";
        return false;
      }
      o.wordsPath = std::string(value);
    } else if (takesValue("--learn")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--learn needs the name of the file the learned words are kept in";
        return false;
      }
      o.learn = true;
      o.learnPath = std::string(value);
    } else if (takesValue("--language")) {
      if (needsValue()) return false;
      const std::optional<Language> language = LanguageNamed(value);
      if (!language) {
        error = "--language takes en, de, fr or es, not '" + Printable(value) + "'";
        return false;
      }
      o.language = *language;
    } else if (takesValue("--table")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--table takes default, extended, or the name of a table file";
        return false;
      }
      o.table = std::string(value);
    } else if (takesValue("--settings")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--settings needs the settings file's name";
        return false;
      }
      o.settingsPath = std::string(value);
    } else if (takesValue("--practice")) {
      if (needsValue()) return false;
      if (value.empty()) {
        error = "--practice needs the name of the CSV file to save the session in";
        return false;
      }
      o.practicePath = std::string(value);
    } else if (takesValue("--phrase-seed")) {
      if (needsValue()) return false;
      long long seed = 0;
      if (!ParseWhole(value, 0, 2147483647, seed)) {
        error = "--phrase-seed takes a whole number from 0 to 2147483647, not " + Quoted(value);
        return false;
      }
      o.phraseSeed = static_cast<std::uint64_t>(seed);
    } else {
      error = "unknown option " + Quoted(argv[i]) + " (see --help)";
      return false;
    }
    o.given.emplace_back(arg);
    value = {};
  }
  // The window is a person's, who cannot start it again: it waits for a
  // lost joystick unless told not to. Headless runs end, as scripts want.
  if (o.noReconnect) {
    o.reconnect = false;
  } else if (!o.headless) {
    o.reconnect = true;
  }
  out = o;
  return true;
}

std::string HelpText() {
  return "Usage: tavrel [OPTION]...\n"
         "Type into any application, and drive the mouse pointer, with a joystick: move it\n"
         "through the corners of the on-screen square, and the order of the corners picks\n"
         "a character.\n"
         "\n"
         "  --source SOURCE   where the joystick comes from (default: auto)\n"
         "                      auto            the first joystick the system sees, else a\n"
         "                                      measurement board (comedi or daq below); on\n"
         "                                      Linux through evdev when it can open one\n"
         "                      joystick[:N]    joystick number N as the system counts them,\n"
         "                                      from 0 (SDL on Linux, joyGetPosEx on Windows)\n"
         "                      evdev[:PATH]    Linux: a joystick's event device (default:\n"
         "                                      the first joystick in /dev/input), read\n"
         "                                      only when it reports a change\n"
         "                      comedi[:DEVICE] Linux: the analog joystick on a measurement\n"
         "                                      board, through comedilib (default\n"
         "                                      /dev/comedi0): x, y and the switch on\n"
         "                                      channels 0, 1, 2\n"
         "                      daq[:DEVICE]    Windows: the same through the board vendor's\n"
         "                                      DAQ runtime (default Dev1; a number N is\n"
         "                                      DevN, and device N of the legacy runtime)\n"
         "                      replay:FILE     a recorded trace file: in real time in the\n"
         "                                      window, on simulated time with --headless\n"
         "  --output SINK     where the keys and mouse actions go (default: auto)\n"
         "                      auto    on Linux, in a Wayland session the desktop's own\n"
         "                              route (wlroots, kwin or mutter), else uinput;\n"
         "                              in an X11 session xtest, else uinput; on Windows\n"
         "                              sendinput (--list-outputs tells what is chosen)\n"
         "                      xtest   the focused X11 application, any keyboard layout\n"
         "                      wlroots sway and other wlroots desktops' virtual\n"
         "                              keyboard and pointer\n"
         "                      kwin    KDE Plasma's fake input (needs the installed\n"
         "                              desktop file)\n"
         "                      mutter  GNOME's remote-desktop interface\n"
         "                      uinput  a virtual keyboard and mouse in the kernel\n"
         "                              (Wayland, console; needs the udev rule)\n"
         "                      sendinput  Windows: the focused application\n"
         "                      print   one line per key or mouse event on standard output\n"
         "                      text    at exit, the typed text on standard output,\n"
         "                              followed by a line feed\n"
         "                      none    nowhere\n"
         "  --keyboard-layout LAYOUT[:VARIANT]\n"
         "                    the layout uinput types for, where the desktop does not\n"
         "                    tell it (default: /etc/default/keyboard's)\n"
         "  --list-outputs    list the outputs this session offers, why the others are\n"
         "                    not to be had, and which one auto takes, and exit\n"
         "  --headless        no window: the joystick drives text entry directly; without\n"
         "                    it the window opens, and a replayed trace plays in real time\n"
         "  --mode MODE       start in text or mouse mode (default: text)\n"
         "  --dwell MS        how long the point rests in the centre box to end a gesture:\n"
         "                    1 to 2000 ms, or 0 to end gestures by releasing the switch\n"
         "                    (default: 160)\n"
         "  --square FILE     open this square file at start (default: none)\n"
         "  --reconnect       when the joystick is lost (unplugged, a loose cable), look\n"
         "                    for it and go on when it is back (evdev: as soon as the\n"
         "                    system announces it; otherwise about once a second); the\n"
         "                    window does so unless --no-reconnect; headless, without\n"
         "                    it, the first failed read stops the joystick\n"
         "  --no-reconnect    the first failed read stops the joystick, also in the window\n"
         "  --no-sleep        poll every 5 ms even while the stick rests and nothing can\n"
         "                    change (default: the poll timer sleeps then, and wakes at\n"
         "                    the stick's next change)\n"
         "  --stats           at exit, print the poll timer's ticks per second and\n"
         "                    intervals, CPU time and peak memory (and, in the window,\n"
         "                    when its first frame was painted) on standard error\n"
         "  --complete        offer the rest of the word after each letter, up to three\n"
         "                    words at the top left, top right and bottom left corners: a\n"
         "                    stroke to that corner alone types the rest and a space, and a\n"
         "                    backspace right after takes it back (default: off; the\n"
         "                    window's Mode menu turns it on and off too)\n"
         "  --words FILE      the words completion offers, one a line, a count after a tab\n"
         "                    (default: the built-in English list); before a word's first\n"
         "                    letter, the words most likely to follow the last two\n"
         "  --learn FILE      learn the words you write, and which follows which, into\n"
         "                    FILE, and offer them too; a new word once you wrote it\n"
         "                    twice (default: not learned; the window's Mode > Learn My\n"
         "                    Words does it too, into the desktop's data folder)\n"
         "  --language L      the language of the window's texts and of the words\n"
         "                    completion offers (default: the locale's, LC_ALL,\n"
         "                    LC_MESSAGES or LANG, else English; the window's Mode >\n"
         "                    Language switches too):\n"
         "                      en              English\n"
         "                      de              German, Deutsch\n"
         "                      fr              French, fran\u00e7ais\n"
         "                      es              Spanish, espa\u00f1ol\n"
         "  --table TABLE     the characters the strokes type: default, extended (the\n"
         "                    default table with punctuation, symbols and accents for\n"
         "                    the letters of other languages), or a table file of your\n"
         "                    own, one entry a line: corners, then the character\n"
         "                    (default: default; the window's Mode menu switches to\n"
         "                    the extended table and back)\n"
         "  --size PERCENT    the window's size: 100, 150, 200 or 300 (default: 100); on\n"
         "                    top of it the window follows the desktop's own scaling\n"
         "  --high-contrast   light thick lines and large marks on a dark square (default:\n"
         "                    off, unless the desktop asks for high contrast)\n"
         "  --transcript      show under the square the last characters typed (default:\n"
         "                    off); the View menu sets these three too\n"
         "  --settings FILE   keep File > Remember Settings' settings in FILE (default:\n"
         "                    tavrel/settings in the XDG config folder; on Windows\n"
         "                    Rondel Tavrel\\settings.txt in %APPDATA%); the options\n"
         "                    given here win over the file for the run\n"
         "  --no-settings     neither read nor write a settings file\n"
         "  --practice FILE   practise on the standard phrase set: what you write goes to\n"
         "                    the practice window (standard error with --headless), not\n"
         "                    to the focused application, and the session's speed and\n"
         "                    errors are saved to FILE (CSV) after every phrase; in the\n"
         "                    window, Help > Practice does the same without a file\n"
         "  --phrase-seed N   the order of the practice phrases, for a repeatable session\n"
         "                    (default: a new order each session)\n"
         "  --chart FILE      write the gesture chart, how to write every character, to\n"
         "                    FILE as SVG or PNG (by its extension) and exit; needs no\n"
         "                    display\n"
         "  --list-joysticks  list the joysticks the system sees, one a line with its\n"
         "                    number, and exit\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Exit status: 0 when all went well, 1 when something failed at run time (a file that\n"
         "cannot be read, no joystick, no display, no access to /dev/uinput), 2 for a usage\n"
         "error.\n";
}

std::string VersionText() {
  return "tavrel " TAVREL_VERSION "\nFree software: GNU GPL 3 or later.\n";
}

}  // namespace tavrel
