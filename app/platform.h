// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each platform's program does its own way: the window, the list of
// joysticks, and a PNG of the chart (platform_linux.cpp with Qt and SDL,
// platform_windows.cpp). Each returns the exit status.
#pragma once

#include <iosfwd>
#include <string>

#include "app/options.h"
#include "recognition/alphabet.h"

namespace tavrel {

// Runs until the window is closed: 1 when no display can be opened, a file
// cannot be read, or the joystick failed.
int RunWindow(const Options& options, int& argc, char** argv, std::ostream& out,
              std::ostream& err);
// The joysticks, one a line with its number.
int ListJoysticks(std::ostream& out, std::ostream& err);
// Whether the desktop asks applications for high contrast: Windows' own
// setting; on Linux GNOME's accessibility setting, where it can be read.
bool DesktopWantsHighContrast();
// The language the desktop shows its texts in, where it is one of ours:
// the locale's on Linux, the user's display language on Windows.
Language DesktopLanguage();
// False, with the reason in `error`.
bool WriteChartPngFile(const std::string& path, const Alphabet& table, int& argc, char** argv,
                      std::string& error);

}  // namespace tavrel
