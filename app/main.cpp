#include <iostream>
#include <string>

#include "app/headless.h"
#include "app/options.h"

int main(int argc, char** argv) {
  tavrel::Options options;
  std::string error;
  if (!tavrel::ParseOptions(argc, argv, options, error)) {
    std::cerr << "tavrel: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << tavrel::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << tavrel::VersionText();
    return 0;
  }
  if (!options.headless) {
    std::cerr << "tavrel: this build has no window yet; run it with --headless\n";
    return 1;
  }
  return tavrel::RunHeadless(options, std::cout, std::cerr);
}
