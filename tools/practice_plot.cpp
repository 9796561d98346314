// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrel-plot: progress across practice sessions, from the CSV files that
// tavrel --practice and Help > Practice save, as an SVG plot.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "control/atomic_file.h"
#include "learning/practice.h"
#include "learning/progress_plot.h"

int main(int argc, char** argv) {
  std::string outPath;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help") {
      std::cout << "Usage: tavrel-plot [-o OUT.svg] SESSION.csv...\n"
                   "Plots words per minute and the error rates of practice sessions, in the\n"
                   "order given (a file may hold several sessions), as SVG on standard output\n"
                   "or in OUT.svg.\n"
                   "  -o OUT.svg   write the plot to OUT.svg instead of standard output\n"
                   "  --help       show this help and exit\n";
      return 0;
    }
    if (a == "-o" && i + 1 < argc) {
      outPath = argv[++i];
    } else if (a.starts_with("-")) {
      std::cerr << "tavrel-plot: unknown option '" << a << "' (see --help)\n";
      return 2;
    } else {
      files.emplace_back(a);
    }
  }
  if (files.empty()) {
    std::cerr << "tavrel-plot: give the practice sessions' CSV files (see --help)\n";
    return 2;
  }
  std::vector<tavrel::SavedSession> sessions;
  for (const std::string& f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::cerr << "tavrel-plot: cannot read " << f << "\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<tavrel::SavedSession> read;
    std::string error;
    if (!tavrel::ParseSessionCsv(text.str(), read, error)) {
      std::cerr << "tavrel-plot: " << f << ":" << error << "\n";
      return 1;
    }
    sessions.insert(sessions.end(), read.begin(), read.end());
  }
  const std::string svg = tavrel::ProgressSvg(sessions);
  if (outPath.empty()) {
    std::cout << svg;
    return 0;
  }
  std::string reason;
  if (!tavrel::WriteFileAtomically(outPath, svg, reason)) {
    std::cerr << "tavrel-plot: cannot write " << outPath << ": " << reason << "\n";
    return 1;
  }
  return 0;
}
