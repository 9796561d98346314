// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the list of joysticks and the chart's PNG; the window is in
// window_windows.cpp.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/platform.h"
#include "joystick/drivers/winmm/winmm_driver.h"

namespace tavrel {

int ListJoysticks(std::ostream& out, std::ostream& err) {
  const std::vector<std::string> names = WinmmJoystickNames();
  for (std::size_t i = 0; i < names.size(); ++i) out << i << ": " << names[i] << "\n";
  if (names.empty()) err << "tavrel: Windows sees no joystick; check that it is plugged in\n";
  return 0;
}

Language DesktopLanguage() {
  // The primary language of the user's display language.
  switch (GetUserDefaultUILanguage() & 0x3FF) {
    case LANG_GERMAN: return Language::German;
    case LANG_FRENCH: return Language::French;
    case LANG_SPANISH: return Language::Spanish;
    default: return Language::English;
  }
}

bool DesktopWantsHighContrast() {
  HIGHCONTRASTA hc{};
  hc.cbSize = sizeof hc;
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON);
}

bool WriteChartPngFile(const std::string&, const Alphabet&, int&, char**, std::string& error) {
  error = "this Windows build writes the chart as SVG only: give a name ending in .svg";
  return false;
}

}  // namespace tavrel
