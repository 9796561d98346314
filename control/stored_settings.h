// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file of File > Remember Settings: plain text, a "key =
// value" line each, which the program writes at each change while the item
// is checked and reads at the next start. The file's being there is the
// check: unchecking deletes it, and without it nothing is read or written.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "control/square_file.h"

namespace tavrel {

struct StoredSettings {
  bool mouseMode = false;
  std::int32_t dwellMs = 160;        // 0: the switch ends gestures
  std::int32_t customDwellMs = 300;  // the Custom item's value
  bool completion = false;
  bool learn = false;                // Mode > Learn My Words
  std::string language;              // Mode > Language: en, de, fr, es; empty: the desktop's
  std::string table = "default";     // default, or a table file's path
  bool extended = false;             // Mode > Extended Characters
  std::int32_t sizePercent = 100;
  bool highContrast = false;
  bool transcript = false;
  bool onTop = true;
  std::optional<SquareFileValues> square;  // unset: the square as it starts
  friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

std::string FormatSettings(const StoredSettings& settings);
// Every fault as "LINE: what is wrong" in `errors` (up to 20, then "and N
// more"); `out` is set only when there is none. Unknown keys are faults:
// we write the file, so they are damage.
bool ParseSettings(std::istream& in, StoredSettings& out, std::vector<std::string>& errors);

// False with why in `error`: "FILE:LINE: ..." for a damaged file (its
// first fault, and how many more), or what the system said.
bool LoadSettingsFile(const std::string& path, StoredSettings& out, std::string& error);
// Written beside and renamed over the old file: a failed save leaves it whole.
bool SaveSettingsFile(const std::string& path, const StoredSettings& settings, std::string& error);
// True when the file is gone afterwards (also when it never was).
bool DeleteSettingsFile(const std::string& path, std::string& error);

// Keeps the settings file in step with the window: nothing is touched
// while remembering is off. What the command line set wins for its run
// only: a setting not changed since the start keeps the file's value.
class SettingsKeeper {
 public:
  // `path`: empty when there is nowhere to keep settings (--no-settings,
  // or no home); `file`: what the file held at the start, when it was
  // there (then the item is checked).
  SettingsKeeper(std::string path, std::optional<StoredSettings> file)
      : m_path(std::move(path)), m_remembering(file.has_value() && !m_path.empty()),
        m_file(file.value_or(StoredSettings{})), m_start(m_file), m_written(m_file) {}

  bool Available() const { return !m_path.empty(); }
  bool Remembering() const { return m_remembering; }
  // The settings the window started with, once it is up.
  void Start(const StoredSettings& now);
  // The item: on writes the settings now, off deletes the file. False,
  // with why, when that failed; the item then stays as it was.
  bool SetRemembering(bool on, const StoredSettings& now, std::string& error);
  // After any change: writes when remembering and what is to be kept
  // differs from what was written. False, with why, when the write failed.
  bool Changed(const StoredSettings& now, std::string& error);

 private:
  // What is written for `now`.
  StoredSettings ToKeep(const StoredSettings& now) const;

  std::string m_path;
  bool m_remembering;
  StoredSettings m_file;   // the file's values, for what did not change
  StoredSettings m_start;  // the window's at the start
  StoredSettings m_written;
};

}  // namespace tavrel
