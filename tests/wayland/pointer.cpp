// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moves and clicks the pointer through the program's own outputs, as a
// person's mouse would: `pointer OUTPUT (move DX DY | click | wait MS)...`.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/options.h"
#include "app/wiring.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pointer OUTPUT (move DX DY | click | wait MS)...\n";
    return 2;
  }
  tavrel::Options o;
  std::string error;
  const char* args[] = {"tavrel", "--output", argv[1]};
  if (!tavrel::ParseOptions(3, args, o, error)) {
    std::cerr << "pointer: " << error << "\n";
    return 2;
  }
  auto sink = tavrel::OpenPlatformSink(o, error);
  if (!sink) {
    std::cerr << "pointer: " << error << "\n";
    return 1;
  }
  using tavrel::InputRecord;
  using tavrel::MouseAction;
  for (int i = 2; i < argc; ++i) {
    const std::string verb = argv[i];
    if (verb == "move" && i + 2 < argc) {
      sink->Send(InputRecord::Mouse(MouseAction::Move, std::atoi(argv[i + 1]), std::atoi(argv[i + 2])));
      i += 2;
    } else if (verb == "click") {
      sink->Send(InputRecord::Mouse(MouseAction::LeftDown));
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      sink->Send(InputRecord::Mouse(MouseAction::LeftUp));
    } else if (verb == "wait" && i + 1 < argc) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
    } else {
      std::cerr << "pointer: unknown step " << verb << "\n";
      return 2;
    }
    // Each step its own moment, as a hand's would be.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}
