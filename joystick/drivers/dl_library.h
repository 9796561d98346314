// Linux: a library of a driver, loaded when the driver is first used
// rather than at start-up, with its functions looked up by name.
#pragma once

#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace tavrel {

class DlLibrary {
 public:
  // Opens `soname`; Loaded() says whether it could be, Error() why not.
  explicit DlLibrary(const char* soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) {
      const char* why = dlerror();
      m_error = why ? why : "unknown error";
    }
  }
  // Sets `function` to the symbol `name`; a missing one makes the library
  // incomplete, and Error() names it.
  template <typename Function>
  void Load(Function& function, const char* name) {
    function = m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
    if (!function && m_handle) {
      m_complete = false;
      m_error = std::string("it has no ") + name;
    }
  }
  bool Loaded() const { return m_handle != nullptr && m_complete; }
  const std::string& Error() const { return m_error; }

 private:
  void* m_handle;
  bool m_complete = true;
  std::string m_error;
};

}  // namespace tavrel
