// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a main window is wired to, on every front end. All of it outlives
// the window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "control/square_file.h"
#include "language/language.h"

namespace tavrel {

class AcquisitionDriver;
class CEventOutput;
class Clock;
class Completion;
class LearnedFile;
class KeyRouter;
class TickStats;

// The main window's own texts.
inline constexpr const char* kMainCaption = "Tavrel";
inline constexpr const char* kMouseModeCaption = TAVREL_TR_NOOP("Window", "Tavrel - Mouse mode");
inline constexpr const char* kAcquiringText = TAVREL_TR_NOOP("Window", "Acquiring the joystick...");
inline constexpr const char* kMouseHintText = TAVREL_TR_NOOP("Window", "Click here to type");
inline constexpr const char* kLostText = TAVREL_TR_NOOP("Window", "Joystick lost: plug it in again...");
// The caption and the square while a joystick is waited for.
inline constexpr const char* kPlugInCaption = TAVREL_TR_NOOP("Window", "Tavrel - Plug in the joystick");
inline constexpr const char* kPlugInText = TAVREL_TR_NOOP("Window", "Plug in the joystick");
// The wait box while the stick moves when it should rest.
inline constexpr const char* kMovingText =
    TAVREL_TR_NOOP("Window", "Leave the joystick at rest: it is taken up once it rests...");
inline constexpr const char* kDroppedText = TAVREL_TR_NOOP("Window", "The gesture in progress was dropped.");
// The wait box's text while a lost joystick is waited for.
inline std::string LostText(bool gestureDropped) {
  return Tr("Window", kLostText) + (gestureDropped ? "\n" + Tr("Window", kDroppedText) : "");
}
// How often a lost joystick is looked for.
inline constexpr int kReconnectIntervalMs = 1000;

struct PracticeSetup {
  std::string savePath;  // when set, the session is saved there after every phrase
  std::optional<std::uint64_t> seed;  // the phrases' order; a new one each session if unset
};

class Alphabet;

// What the window shows beyond the square itself: plain values, from the
// command line or the View menu, never saved.
struct Appearance {
  std::int32_t sizePercent = 100;
  bool highContrast = false;
  bool transcript = false;
  friend bool operator==(const Appearance&, const Appearance&) = default;
};

// The client area below the menu bar at 100 %: the square's 330 by 330,
// and the transcript's strip under it when it is shown.
inline constexpr std::int32_t kClientSize = 330, kTranscriptHeight = 70;
constexpr std::int32_t ClientHeight(bool transcript) {
  return kClientSize + (transcript ? kTranscriptHeight : 0);
}

class Transcript;
class SettingsKeeper;

struct WindowParts {
  AcquisitionDriver* driver = nullptr;
  Clock* clock = nullptr;
  CEventOutput* output = nullptr;
  bool mouseMode = false;
  std::int32_t dwellMs = 160;
  std::string squarePath;  // opened at start when not empty
  // Runs right before the poller starts (a replayed trace starts there).
  std::function<void()> beforeStart;
  // When set, every tick of the poll timer is counted there.
  TickStats* stats = nullptr;
  // Runs once, when the square has been painted for the first time.
  std::function<void()> onFirstPaint;
  // The router in front of the output's sink: practice takes the keys
  // there. Without it Help > Practice does nothing.
  KeyRouter* router = nullptr;
  PracticeSetup practice;
  bool practiceAtStart = false;
  // Word completion, which the menu turns on and off; on at the start with
  // --complete.
  Completion* completion = nullptr;
  bool completeAtStart = false;
  LearnedFile* learned = nullptr;  // where learning keeps its words; none: no learning
  bool learnAtStart = false;
  // Mode > Language: each language's completion and learned words (the
  // first two above are the start's); unset, the language stays.
  std::function<Completion*(Language)> completionIn;
  std::function<LearnedFile*(Language)> learnedIn;
  Appearance appearance;
  // What reached the application, for View > Transcript.
  const Transcript* transcript = nullptr;
  // The table of --table; the built-in table when not set.
  const Alphabet* alphabet = nullptr;
  // When set, a lost joystick is looked for again until this says it is
  // back; then it settles again and typing goes on.
  std::function<bool()> reopen;
  // Readable when the system announces a device: `reopen` is tried then,
  // besides once a second. -1: none.
  int hotplugFd = -1;
  // The poll timer sleeps while its ticks can change nothing (--no-sleep:
  // false).
  bool sleep = true;
  // When set, run about once a second: it looks whether the output still
  // reaches the desktop, says so when not, and reopens it.
  std::function<void()> watchOutput;
  // File > Remember Settings, and what the settings file brought that the
  // command line has no option for. Without `settings` the item is grey.
  SettingsKeeper* settings = nullptr;
  std::optional<SquareFileValues> square;  // over the square file of --square
  std::int32_t customDwellMs = 300;
  bool extendedAtStart = false;
  bool onTop = true;
  // The table to keep: default, or a table file (extended is its own item).
  std::string table = "default";
  // Said in a box once the window is up (a damaged settings file).
  std::string startNotice;
};

}  // namespace tavrel
