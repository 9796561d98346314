// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's reader, whatever the bytes. A file it accepts has a
// normal form (written back) that it accepts again and that writes back the
// same; one it refuses says LINE: for each fault, shows no control byte of
// the file, and leaves the settings untouched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "control/stored_settings.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  std::abort();
}

bool Parse(const std::string& text, StoredSettings& s, std::vector<std::string>& errors) {
  std::istringstream in(text);
  return ParseSettings(in, s, errors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  StoredSettings sentinel;
  sentinel.dwellMs = 1234;
  sentinel.table = "sentinel";
  StoredSettings s = sentinel;
  std::vector<std::string> errors;
  if (!Parse(text, s, errors)) {
    if (errors.empty() || errors.size() > 21) Fail("refused with no fault said, or too many");
    for (std::size_t i = 0; i < errors.size(); ++i) {
      const std::string& e = errors[i];
      const bool last = i + 1 == errors.size() && e.rfind("and ", 0) == 0;
      const std::size_t colon = e.find(": ");
      if (!last && (colon == 0 || colon == std::string::npos ||
                    e.find_first_not_of("0123456789") != colon)) {
        Fail("a fault without LINE:");
      }
      for (const char c : e) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("a control byte in a message");
      }
    }
    if (!(s == sentinel)) Fail("a refused file changed the settings");
    return 0;
  }
  const std::string normal = FormatSettings(s);
  StoredSettings again;
  if (!Parse(normal, again, errors)) Fail("its normal form is refused");
  if (FormatSettings(again) != normal) Fail("its normal form is no fixed point");
  return 0;
}
