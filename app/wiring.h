// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the headless program and the window share: the joystick source and
// the input sink, opened from the command line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "control/learned_file.h"
#include "control/stored_settings.h"
#include "control/window_parts.h"
#include "joystick/driver.h"
#include "language/language.h"
#include "output/input_record.h"
#include "recognition/alphabet.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace tavrel {

class Clock;
class GuardedSink;
class ReplayDriver;
class TextSink;

struct Source {
  std::unique_ptr<AcquisitionDriver> driver;
  ReplayDriver* replay = nullptr;  // the driver, when it replays a trace
  std::string joystickName;        // the driver, when it is an open joystick
  // With --reconnect, for a joystick: true when it is back after a failure.
  std::function<bool()> reopen;
  // With --reconnect, when the system announces devices (udev): readable
  // when one comes, so that `reopen` is tried at once; -1: try about once
  // a second.
  // The fd belongs to what `reopen` holds.
  int hotplugFd = -1;
};

// False, with every line of what is wrong written to `err`, when a trace
// cannot be read. A missing joystick is no failure here: its first read
// fails and says so. Reports of failed reads go to `reports`.
bool OpenSource(const Options& o, Clock& clock, std::ostream& reports, std::ostream& err,
                Source& out);

struct Sink {
  std::unique_ptr<InputSink> sink;
  TextSink* text = nullptr;  // the sink, for --output text
  // The sink, for a route into other applications, which can fail for
  // good (the compositor gone): from then on it types nothing. Ask
  // guard->Failure() about once a second (a failed record is seen at once
  // by guard->Failed()); guard->Line(reconnecting) is what to tell;
  // ReopenSink() tries the same route again.
  GuardedSink* guard = nullptr;
  Options::Output route = Options::Output::None;  // the route the guard opened
};

// The platform's own parts (wiring_linux.cpp, wiring_windows.cpp): the
// joystick, and the sinks that reach other applications.
bool OpenJoystick(const Options& o, std::ostream& reports, std::ostream& err, Source& out);
// `opened` gets the route that opened, auto's choice included.
std::unique_ptr<InputSink> OpenPlatformSink(const Options& o, std::string& error,
                                            Options::Output* opened = nullptr);
// True when `fd` is readable (or hung up) within `timeoutMs`; on Windows,
// which has no such descriptors, it only waits.
bool WaitReadable(int fd, int timeoutMs);
// --list-outputs: each output this session offers, or why not, and the one
// auto takes. The exit status.
int ListOutputs(const Options& o, std::ostream& out);

// Word completion's words and state, from --words or the built-in list;
// made whether or not --complete asks for it at the start, since the
// window's menu can turn it on.
// One completion and one file of learned words for each language, the
// start's made at once and the others when Mode > Language first asks.
struct Words {
  std::unique_ptr<WordList> own;  // --words, the start language's
  Language start = Language::English;
  // Where Mode > Learn My Words keeps them: --learn's file for the start
  // language, else the desktop's place; for each other language the same
  // name with "-de" and so on. None without a home. Nothing is read or
  // written until learning is on.
  std::string learnPath, defaultLearnPath;
  std::array<std::unique_ptr<Completion>, kLanguages.size()> completions;
  std::array<std::unique_ptr<LearnedFile>, kLanguages.size()> learnedFiles;
  Completion* CompletionIn(Language language);
  LearnedFile* LearnedIn(Language language);
  Completion* Start() { return CompletionIn(start); }
  LearnedFile* StartLearned() { return LearnedIn(start); }
};
// `path` with "-CODE" before its extension ".txt", or at its end.
std::string PathInLanguage(const std::string& path, Language language);
// False, with "FILE:LINE: what is wrong" (or what could not be read) in
// `error`.
bool OpenWords(const Options& o, Words& words, std::string& error);

// The table of --table, kept where the program's parts can point to it.
// False, with "FILE:LINE: what is wrong" (or what could not be read) in
// `error`.
bool OpenTable(const Options& o, std::optional<Alphabet>& table, std::string& error);

// Where File > Remember Settings keeps its file: --settings, else the
// desktop's place for it; empty with --no-settings or no home.
std::string SettingsPath(const Options& o);
// The desktop's places (wiring_linux.cpp, wiring_windows.cpp).
std::string DefaultSettingsPath();
std::string DefaultLearnedPath();
// The stored settings into the options, except where the command line
// gave its own; what the options have no field for goes into `parts`.
void ApplyStoredSettings(const StoredSettings& stored, Options& o, WindowParts& parts);

// `now` gives the time of a record for --output print. False, with one
// line in `error` saying what failed and how to fix it.
bool OpenSink(const Options& o, std::ostream& out, std::function<std::uint32_t()> now, Sink& sink,
              std::string& error);
// After sink.guard has failed: opens its route again. True when it types
// again, with the line to tell in `back` (what was written while it was
// gone is never typed); false, with why in `error`, while it is not there.
bool ReopenSink(const Options& o, Sink& sink, std::string& back, std::string& error);

}  // namespace tavrel
