// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library of a driver, loaded when the driver is first used rather than
// at start-up, with its functions looked up by name: dlopen on Linux,
// LoadLibrary on Windows. It stays loaded for the rest of the run.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <string>

namespace tavrel {

class DlLibrary {
 public:
  // Opens `name`; Loaded() says whether it could be, Error() why not.
  explicit DlLibrary(const char* name) {
#ifdef _WIN32
    m_handle = LoadLibraryA(name);
    if (!m_handle) m_error = SystemMessage(GetLastError());
#else
    m_handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
      const char* why = dlerror();
      m_error = why ? why : "unknown error";
    }
#endif
  }
  // Sets `function` to the symbol `name`; a missing one makes the library
  // incomplete, and Error() names it.
  template <typename Function>
  void Load(Function& function, const char* name) {
#ifdef _WIN32
    function = m_handle ? reinterpret_cast<Function>(
                              reinterpret_cast<void (*)()>(GetProcAddress(m_handle, name)))
                        : nullptr;
#else
    function = m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
#endif
    if (!function && m_handle) {
      m_complete = false;
      m_error = std::string("it has no ") + name;
    }
  }
  bool Loaded() const { return m_handle != nullptr && m_complete; }
  const std::string& Error() const { return m_error; }

 private:
#ifdef _WIN32
  static std::string SystemMessage(DWORD code) {
    char text[512] = {};
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, text, sizeof text, nullptr);
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
      message.pop_back();
    }
    return (message.empty() ? "error" : message) + " (" + std::to_string(code) + ")";
  }
  HMODULE m_handle = nullptr;
#else
  void* m_handle = nullptr;
#endif
  bool m_complete = true;
  std::string m_error;
};

}  // namespace tavrel
