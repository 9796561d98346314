// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, whatever the arguments (the input, split at NUL bytes).
// Accepted options stay within their documented ranges; refused ones give
// one line naming what is wrong and leave the options untouched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_options: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"tavrel"};
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) args.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  tavrel::Options o;
  o.tracePath = "untouched";
  const tavrel::Options before = o;
  std::string error;
  if (!tavrel::ParseOptions(static_cast<int>(args.size()), argv.data(), o, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) Fail("not one line of message");
    if (!(o == before)) Fail("refused options changed what was there");
    return 0;
  }
  if (!error.empty()) Fail("accepted with a message");
  if (o.dwellMs < 0 || o.dwellMs > 2000) Fail("a dwell time out of range");
  if (o.joystickIndex < 0 || o.joystickIndex > 1000) Fail("a joystick number out of range");
  if (o.source == tavrel::Options::Source::Replay && o.tracePath.empty()) Fail("no trace file");
  if (o.phraseSeed > 2147483647u) Fail("a phrase seed out of range");
  return 0;
}
