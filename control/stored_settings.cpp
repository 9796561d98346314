// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/stored_settings.h"

#include "language/language.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <system_error>

#include "control/atomic_file.h"
#include "recognition/letters.h"

namespace tavrel {
namespace {

constexpr std::size_t kMaxReported = 20;
// A settings file is some 300 bytes: anything near this is not one.
constexpr std::size_t kMaxBytes = 1 << 16;

const char* OnOff(bool on) { return on ? "on" : "off"; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool Whole(std::string_view v, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
  std::int32_t n = 0;
  const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || ptr != v.data() + v.size() || n < lo || n > hi) return false;
  out = n;
  return true;
}

}  // namespace

std::string FormatSettings(const StoredSettings& s) {
  std::string out =
      "# Rondel Tavrel's settings, kept while File > Remember Settings is checked.\n"
      "# Unchecking the item deletes this file.\n";
  out += std::string("mode = ") + (s.mouseMode ? "mouse" : "text") + "\n";
  out += "dwell = " + std::to_string(s.dwellMs) + "\n";
  out += "custom-dwell = " + std::to_string(s.customDwellMs) + "\n";
  out += std::string("completion = ") + OnOff(s.completion) + "\n";
  out += std::string("learn-words = ") + OnOff(s.learn) + "\n";
  if (!s.language.empty()) out += "language = " + s.language + "\n";
  out += "table = " + s.table + "\n";
  out += std::string("extended = ") + OnOff(s.extended) + "\n";
  out += "size = " + std::to_string(s.sizePercent) + "\n";
  out += std::string("high-contrast = ") + OnOff(s.highContrast) + "\n";
  out += std::string("transcript = ") + OnOff(s.transcript) + "\n";
  out += std::string("always-on-top = ") + OnOff(s.onTop) + "\n";
  if (s.square) {
    // The square file's values, on one line.
    std::string values = FormatSquareFile(*s.square);
    for (std::size_t at; (at = values.find("\r\n")) != std::string::npos;) values.replace(at, 2, " ");
    out += "square = " + std::string(Trim(values)) + "\n";
  }
  return out;
}

bool ParseSettings(std::istream& in, StoredSettings& out, std::vector<std::string>& errors) {
  errors.clear();
  std::size_t faults = 0;
  const auto fault = [&](std::size_t line, const std::string& what) {
    if (faults++ < kMaxReported) errors.push_back(std::to_string(line) + ": " + what);
  };
  StoredSettings s;
  std::vector<std::string> seen;
  std::string raw;
  std::size_t bytes = 0;
  for (std::size_t line = 1; std::getline(in, raw); ++line) {
    bytes += raw.size() + 1;
    if (bytes > kMaxBytes) {
      fault(line, "the file goes on past 64 KiB: it is no settings file");
      break;
    }
    const std::string_view text = Trim(raw);
    if (text.empty() || text.front() == '#') continue;
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      fault(line, "'" + Printable(text.substr(0, 40)) + "' is no 'key = value' line");
      continue;
    }
    const std::string key(Trim(text.substr(0, eq)));
    const std::string_view value = Trim(text.substr(eq + 1));
    const std::string shown = "'" + Printable(value.substr(0, 40)) + "'";
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      fault(line, Printable(std::string_view(key).substr(0, 40)) + " is given twice");
    } else {
      seen.push_back(key);
    }
    const auto onOff = [&](bool& flag) {
      if (value == "on" || value == "off") {
        flag = value == "on";
      } else {
        fault(line, key + " takes on or off, not " + shown);
      }
    };
    if (key == "mode") {
      if (value == "text" || value == "mouse") {
        s.mouseMode = value == "mouse";
      } else {
        fault(line, "mode takes text or mouse, not " + shown);
      }
    } else if (key == "dwell") {
      if (!Whole(value, 0, 2000, s.dwellMs)) {
        fault(line, "dwell takes 0 (the switch) or milliseconds from 1 to 2000, not " + shown);
      }
    } else if (key == "custom-dwell") {
      if (!Whole(value, 1, 2000, s.customDwellMs)) {
        fault(line, "custom-dwell takes milliseconds from 1 to 2000, not " + shown);
      }
    } else if (key == "completion") {
      onOff(s.completion);
    } else if (key == "learn-words") {
      onOff(s.learn);
    } else if (key == "language") {
      if (LanguageNamed(value)) {
        s.language = value;
      } else {
        fault(line, "language takes en, de, fr or es, not " + shown);
      }
    } else if (key == "table") {
      const bool control = std::any_of(value.begin(), value.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      });
      if (value.empty() || control) {
        fault(line, "table takes default or a table file's name" +
                        (control ? ", not " + shown : std::string()));
      } else {
        s.table = std::string(value);
      }
    } else if (key == "extended") {
      onOff(s.extended);
    } else if (key == "size") {
      std::int32_t size = 0;
      if (Whole(value, 100, 300, size) && (size == 100 || size == 150 || size == 200 || size == 300)) {
        s.sizePercent = size;
      } else {
        fault(line, "size takes 100, 150, 200 or 300, not " + shown);
      }
    } else if (key == "high-contrast") {
      onOff(s.highContrast);
    } else if (key == "transcript") {
      onOff(s.transcript);
    } else if (key == "always-on-top") {
      onOff(s.onTop);
    } else if (key == "square") {
      std::istringstream values{std::string(value)};
      SquareFileValues square;
      std::string why;
      if (ParseSquareFile(values, square, why)) {
        s.square = square;
      } else {
        // The square file's own reason, without its line.
        fault(line, "square: " + why.substr(why.find(": ") + 2));
      }
    } else {
      fault(line, "'" + Printable(std::string_view(key).substr(0, 40)) + "' is no setting");
    }
  }
  if (faults > kMaxReported) errors.push_back("and " + std::to_string(faults - kMaxReported) + " more");
  if (faults) return false;
  out = s;
  return true;
}

bool LoadSettingsFile(const std::string& path, StoredSettings& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = TrArgs("Messages", "cannot read the settings file %1: %2", {path, std::strerror(errno)});
    return false;
  }
  std::vector<std::string> errors;
  if (ParseSettings(in, out, errors)) return true;
  error = path + ":" + errors.front();
  if (errors.size() > 1) error += " (and more: " + std::to_string(errors.size() - 1) + " lines)";
  return false;
}

bool SaveSettingsFile(const std::string& path, const StoredSettings& settings, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string reason;
  if (WriteFileAtomically(path, FormatSettings(settings), reason)) return true;
  error = TrArgs("Messages", "cannot save the settings to %1: %2", {path, reason});
  return false;
}

bool DeleteSettingsFile(const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (!ec) return true;
  error = TrArgs("Messages", "cannot delete the settings file %1: %2", {path, ec.message()});
  return false;
}

void SettingsKeeper::Start(const StoredSettings& now) {
  m_start = now;
  if (!m_remembering) m_file = now;
}

StoredSettings SettingsKeeper::ToKeep(const StoredSettings& now) const {
  StoredSettings k = now;
  const auto keep = [](auto& kept, const auto& at, const auto& start, const auto& file) {
    if (at == start) kept = file;
  };
  keep(k.mouseMode, now.mouseMode, m_start.mouseMode, m_file.mouseMode);
  keep(k.dwellMs, now.dwellMs, m_start.dwellMs, m_file.dwellMs);
  keep(k.customDwellMs, now.customDwellMs, m_start.customDwellMs, m_file.customDwellMs);
  keep(k.completion, now.completion, m_start.completion, m_file.completion);
  keep(k.learn, now.learn, m_start.learn, m_file.learn);
  keep(k.language, now.language, m_start.language, m_file.language);
  keep(k.table, now.table, m_start.table, m_file.table);
  keep(k.extended, now.extended, m_start.extended, m_file.extended);
  keep(k.sizePercent, now.sizePercent, m_start.sizePercent, m_file.sizePercent);
  keep(k.highContrast, now.highContrast, m_start.highContrast, m_file.highContrast);
  keep(k.transcript, now.transcript, m_start.transcript, m_file.transcript);
  keep(k.onTop, now.onTop, m_start.onTop, m_file.onTop);
  keep(k.square, now.square, m_start.square, m_file.square);
  return k;
}

bool SettingsKeeper::SetRemembering(bool on, const StoredSettings& now, std::string& error) {
  if (m_path.empty()) {
    error = Tr("Messages", "there is nowhere to keep settings (--no-settings, or no home folder)");
    return false;
  }
  // Checked: what the window shows now is what is kept.
  if (on ? !SaveSettingsFile(m_path, now, error) : !DeleteSettingsFile(m_path, error)) return false;
  m_remembering = on;
  m_file = m_start = m_written = now;
  return true;
}

bool SettingsKeeper::Changed(const StoredSettings& now, std::string& error) {
  if (!m_remembering) return true;
  const StoredSettings kept = ToKeep(now);
  if (kept == m_written) return true;
  if (!SaveSettingsFile(m_path, kept, error)) return false;
  m_written = kept;
  return true;
}

}  // namespace tavrel
