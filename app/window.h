// The program with its window: the main window on the Qt event loop, every
// source on the real clock.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace tavrel {

// Runs until the window is closed. Returns the exit status: 1 when no
// display can be opened, a file cannot be read, or the joystick failed.
int RunWindow(const Options& options, int& argc, char** argv, std::ostream& out,
              std::ostream& err);

}  // namespace tavrel
