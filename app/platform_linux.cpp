// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux: the Qt window (window.cpp), joysticks through evdev and SDL, and the chart's
// PNG through Qt's offscreen platform.
#include <gio/gio.h>

#include <QGuiApplication>
#include <ostream>
#include <vector>

#include "app/platform.h"
#include "joystick/drivers/evdev/evdev_driver.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "ui/qt_chart_painter.h"
#include "ui/qt_messages.h"

namespace tavrel {

int ListJoysticks(std::ostream& out, std::ostream& err) {
  // By path first, for --source evdev:PATH; then by number, for joystick:N.
  const std::vector<EvdevJoystick> evdev = EvdevJoysticks();
  for (const EvdevJoystick& j : evdev) out << j.path << ": " << j.name << "\n";
  std::string sdlError;
  const std::vector<std::string> names = SdlJoystickNames(sdlError);
  if (!sdlError.empty()) {
    err << "tavrel: cannot list joysticks: " << sdlError << "\n";
    return 1;
  }
  for (std::size_t i = 0; i < names.size(); ++i) out << i << ": " << names[i] << "\n";
  if (names.empty() && evdev.empty()) {
    err << "tavrel: SDL sees no joystick; check that it is plugged in\n";
  }
  return 0;
}

Language DesktopLanguage() {
  return LanguageOfEnvironment();
}

bool DesktopWantsHighContrast() {
  // GNOME's key, read only where its schema is installed: GSettings ends
  // the program on a schema it does not know.
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.interface", TRUE) : nullptr;
  bool on = false;
  if (schema && g_settings_schema_has_key(schema, "high-contrast")) {
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    on = g_settings_get_boolean(settings, "high-contrast");
    g_object_unref(settings);
  }
  if (schema) g_settings_schema_unref(schema);
  return on;
}

bool WriteChartPngFile(const std::string& path, const Alphabet& table, int& argc, char** argv,
                      std::string& error) {
  // Fonts and painting only: no window, so no display either.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietMissingRuntimeDirWarning();
  QGuiApplication app(argc, argv);
  return WriteChartPng(path, table, error);
}

}  // namespace tavrel
