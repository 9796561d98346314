// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table-file reader, whatever the bytes. A table it accepts has its
// keys in increasing order, each once, of one to eight corners, none the
// stroke into mouse mode nor ending in TL; each value is a character, and
// every key looks up to its own value. One it refuses names "f:" and,
// for a line, its number; and the recorder's lookup and capital rule take
// any code without harm.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "recognition/alphabet.h"
#include "recognition/text_file.h"

namespace {

using namespace tavrel;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_table: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<Alphabet> table = Alphabet::Parse(text, "f", error);
  if (!table) {
    // A line for each fault, up to twenty and one that counts the rest.
    std::size_t lines = 0;
    for (std::string_view rest = error; !rest.empty(); ++lines) {
      const std::string_view line = NextLine(rest);
      if (line.rfind("f:", 0) != 0) Fail("a line of a refusal that does not name the file");
      for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("a control byte of the file in the message");
      }
    }
    if (lines == 0 || lines > 21) Fail("a refusal of no lines or more than 21");
    return 0;
  }
  SequenceCode last = 0;
  for (const AlphabetEntry& e : table->Entries()) {
    if (e.code <= last) Fail("keys out of order or given twice");
    last = e.code;
    const std::size_t corners = CornersOf(e.code).size();
    if (corners < 1 || corners > kMaxTableCorners) Fail("a key of no corners or too many");
    if (e.code == kMouseModeStroke) Fail("the stroke into mouse mode as a key");
    if ((e.code & 0xF) == TL && e.code != 0x21) Fail("a key ending in TL");
    if (e.value == 0 || (e.value >= 0xD800 && e.value <= 0xDFFF) || e.value > 0x10FFFF) {
      if (!IsBareByte(e.value)) Fail("a value that is no character");
    }
    if (table->Lookup(e.code) != e.value) Fail("a key that looks up to another value");
    (void)CapitalOf(e.value);
    (void)Utf8(e.value);
  }
  // Any code at all, as the recorder hands them over.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    SequenceCode code = 0;
    for (std::size_t k = 0; k < 8; ++k) code = static_cast<SequenceCode>((static_cast<std::uint64_t>(code) << 8) | data[i + k]);
    (void)table->Lookup(code);
  }
  return 0;
}
