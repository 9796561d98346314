// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program to play a machine without SDL2: every dlopen
// of it fails, everything else loads as usual.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int mode) {
  using Open = void* (*)(const char*, int);
  static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
  // A path that cannot exist, so that dlerror() says what a missing one says.
  if (file && std::strstr(file, "libSDL2")) return next("/nonexistent/libSDL2-2.0.so.0", mode);
  return next(file, mode);
}
