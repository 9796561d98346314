// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/transcript.h"

#include "control/entry_controller.h"
#include "recognition/canvas.h"
#include "recognition/letters.h"
#include "language/language.h"

namespace tavrel {

// The record goes on before it is noted here, and the text is cut back after every record, so it
// does not grow with the session.
void Transcript::Send(const InputRecord& record) {
  m_next.Send(record);
  m_text.Send(record);
  m_text.KeepLast(kCharacters);
}

std::string Transcript::Shown() const {
  std::string shown;
  // Comparing single bytes is enough in UTF-8: a tab or new line byte never occurs inside a longer
  // character's sequence.
  for (const char c : m_text.Text()) {
    if (c == '\t') {
      shown += Utf8(0x2192);
    } else if (c == '\n') {
      shown += Utf8(0x21B5);
    } else {
      shown += c;
    }
  }
  return shown;
}

void TranscriptLines(std::u32string_view all, std::size_t perLine, std::u32string& top,
                     std::u32string& bottom) {
  // Where the last line of `text` starts.
  const auto lineStart = [perLine](std::u32string_view text) -> std::size_t {
    if (text.size() <= perLine) return 0;
    const std::size_t from = text.size() - perLine;
    // `from` is at least 1 here. A space just before it means a word starts right there, which the
    // search below would skip.
    if (text[from - 1] == U' ') return from;
    const std::size_t space = text.find(U' ', from);
    return space == std::u32string_view::npos ? from : space + 1;
  };
  // With `perLine` 7, "hello big world" cuts at 8, inside "big", and moves on to 10: the bottom is
  // "world", the top "big ", and "hello " is dropped.
  const std::size_t second = lineStart(all);
  bottom = std::u32string(all.substr(second));
  const std::u32string_view rest = all.substr(0, second);
  top = std::u32string(rest.substr(lineStart(rest)));
}

void DrawTranscript(Canvas& canvas, const CEntryController& controller, const Transcript& transcript) {
  const Appearance& look = controller.GetAppearance();
  if (!look.transcript) return;
  const Rgb ink = look.highContrast ? kHighContrastLine : kBlack;
  const Pen old = canvas.SelectPen(Pen{Pen::Style::Solid, 1, ink});
  constexpr std::int32_t kLine = 30, kHalf = static_cast<std::int32_t>(Transcript::kCharacters / 2);
  // The rows span 332 to 362 and 362 to 392, inside the strip's 330 to 400.
  const Rect first{4, kClientSize + 2, kClientSize - 4, kClientSize + 2 + kLine};
  const Rect second{first.left, first.bottom, first.right, first.bottom + kLine};
  if (controller.IsMouseMode()) {
    canvas.Text(first, Tr("Window", "Mouse mode"), 22);
    canvas.Text(second, Tr("Window", "nothing is typed"), 18);
  } else {
    // Code points, so that no cut falls inside a UTF-8 sequence; text that does not decode gives
    // two empty lines.
    const std::u32string all = Utf32(transcript.Shown()).value_or(U"");
    std::u32string lines[2];
    TranscriptLines(all, static_cast<std::size_t>(kHalf), lines[0], lines[1]);
    std::string shown[2];
    for (int i = 0; i < 2; ++i) {
      for (const char32_t c : lines[i]) shown[i] += Utf8(c);
    }
    canvas.Text(first, shown[0], 22);
    canvas.Text(second, shown[1], 22);
  }
  canvas.SelectPen(old);
}

}  // namespace tavrel
