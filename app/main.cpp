// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string>

#include "app/chart_file.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/platform.h"
#include "app/wiring.h"

int main(int argc, char** argv) {
  tavrel::Options options;
  std::string error;
  if (!tavrel::ParseOptions(argc, argv, options, error)) {
    std::cerr << "tavrel: " << error << "\n";
    return 2;
  }
  if (!options.Given("--language")) options.language = tavrel::DesktopLanguage();
  tavrel::SetLanguage(options.language);
  if (options.help) {
    std::cout << tavrel::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << tavrel::VersionText();
    return 0;
  }
  if (!options.chartPath.empty()) return tavrel::WriteChartFile(options.chartPath, options.table, argc, argv, std::cerr);
  if (options.listJoysticks) return tavrel::ListJoysticks(std::cout, std::cerr);
  if (options.listOutputs) return tavrel::ListOutputs(options, std::cout);
  if (options.headless) return tavrel::RunHeadless(options, std::cout, std::cerr);
  return tavrel::RunWindow(options, argc, argv, std::cout, std::cerr);
}
