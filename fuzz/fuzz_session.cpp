// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice summary reader (tavrel-plot reads files others may send),
// whatever the bytes. A summary it accepts has a normal form (written back)
// that reads back to the same and writes back the same; one it refuses says
// LINE: and leaves the sessions untouched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "learning/practice.h"
#include "learning/progress_plot.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_session: %s\n", what);
  std::abort();
}

std::string Normal(const std::vector<SavedSession>& sessions) {
  std::string csv;
  for (const SavedSession& s : sessions) {
    const std::string one = SessionCsv(s.results, s.start);
    csv += csv.empty() ? one : one.substr(one.find('\n') + 1);
  }
  return csv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<SavedSession> sessions(1);
  sessions[0].start = "untouched";
  std::string error;
  if (!ParseSessionCsv(text, sessions, error)) {
    const std::size_t colon = error.find(": ");
    if (colon == 0 || colon == std::string::npos ||
        error.find_first_not_of("0123456789") != colon) {
      Fail("refused without LINE: in its message");
    }
    if (sessions.size() != 1 || sessions[0].start != "untouched") Fail("a refused file changed");
    return 0;
  }
  ProgressSvg(sessions);  // plotted without fault, whatever the numbers
  const std::string normal = Normal(sessions);
  if (normal.empty()) return 0;  // a header alone
  std::vector<SavedSession> again;
  if (!ParseSessionCsv(normal, again, error)) Fail("its normal form is refused");
  if (Normal(again) != normal) Fail("its normal form is no fixed point");
  return 0;
}
