// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program without a window: the poller drives the controller directly.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace tavrel {

// Runs until a replayed trace has been read to its end (simulated time),
// until the poller stops on a failed read, until the output fails for good
// (unless --reconnect waits for it), or, on real time, until SIGINT or
// SIGTERM. Returns the exit status.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace tavrel
