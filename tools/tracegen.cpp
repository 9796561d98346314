// tavrel-tracegen: writes a trace file that types a text, for the headless
// program's --source replay:FILE.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/trace_generator.h"

int main(int argc, char** argv) {
  tavrel::TraceStyle style;
  std::string text;
  bool haveText = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--switch") {
      style.switchEnds = true;
    } else if (a == "--corner-space") {
      style.quickSpace = false;
    } else if (a == "--file" && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      if (!in) {
        std::cerr << "tavrel-tracegen: cannot read " << argv[i] << "\n";
        return 1;
      }
      std::ostringstream all;
      all << in.rdbuf();
      text = all.str();
      haveText = true;
    } else if (a == "--help") {
      std::cout << "Usage: tavrel-tracegen [--switch] [--corner-space] (TEXT | --file FILE)\n"
                   "Writes to standard output a trace that types TEXT: each gesture ends with a\n"
                   "rest in the centre box (or, with --switch, a press and release of the switch,\n"
                   "for --dwell 0); spaces are quick flicks into the right band unless\n"
                   "--corner-space writes them through their corners.\n";
      return 0;
    } else if (!a.starts_with("--") && !haveText) {
      text = std::string(a);
      haveText = true;
    } else {
      std::cerr << "tavrel-tracegen: unknown option or extra argument '" << a << "' (see --help)\n";
      return 2;
    }
  }
  if (!haveText) {
    std::cerr << "tavrel-tracegen: give the text to type (see --help)\n";
    return 2;
  }
  std::string trace, error;
  if (!tavrel::GenerateTrace(text, style, trace, error)) {
    std::cerr << "tavrel-tracegen: " << error << "\n";
    return 1;
  }
  std::cout << trace;
  return 0;
}
