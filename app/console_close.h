// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows ends a console program as soon as the handler of a closed
// console, or of the session's end, returns: that handler asks the loop to
// stop, then waits (the system gives it 5 s) until the end of this object's
// life says the program let go of what it held. Elsewhere the signals do
// this (ending_signals.h), and this is nothing.
#pragma once

namespace tavrel {

#ifdef _WIN32
class ConsoleClose {
 public:
  // `stop` runs on the system's thread for the handler.
  explicit ConsoleClose(void (*stop)(int));
  ~ConsoleClose();
  ConsoleClose(const ConsoleClose&) = delete;
  ConsoleClose& operator=(const ConsoleClose&) = delete;
};
#else
class ConsoleClose {
 public:
  explicit ConsoleClose(void (*)(int)) {}
};
#endif

}  // namespace tavrel
