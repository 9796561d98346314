// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/transcript.h"

#include "control/entry_controller.h"
#include "recognition/canvas.h"
#include "recognition/letters.h"

namespace tavrel {

// Passes the record on first, then applies it to its own text and trims that at once, so the text
// stays bounded however long the typing goes on.
void Transcript::Send(const InputRecord& record) {
  m_next.Send(record);
  m_text.Send(record);
  m_text.KeepLast(kCharacters);
}

std::string Transcript::Shown() const {
  std::string shown;
  // Going byte by byte is sound in UTF-8: no byte of a multi-byte character equals a tab or
  // newline, so such characters are copied whole.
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

void DrawTranscript(Canvas& canvas, const CEntryController& controller, const Transcript& transcript) {
  const Appearance& look = controller.GetAppearance();
  if (!look.transcript) return;
  const Rgb ink = look.highContrast ? kHighContrastLine : kBlack;
  const Pen old = canvas.SelectPen(Pen{Pen::Style::Solid, 1, ink});
  constexpr std::int32_t kLine = 30, kHalf = static_cast<std::int32_t>(Transcript::kCharacters / 2);
  // The lines span y 332 to 362 and 362 to 392, inside the 400 that ClientHeight(true) gives.
  const Rect first{4, kClientSize + 2, kClientSize - 4, kClientSize + 2 + kLine};
  const Rect second{first.left, first.bottom, first.right, first.bottom + kLine};
  if (controller.IsMouseMode()) {
    canvas.Text(first, "Mouse mode", 22);
    canvas.Text(second, "nothing is typed", 18);
  } else {
    // The newest characters on the second line, as on a page.
    const std::u32string all = Utf32(transcript.Shown()).value_or(U"");
    // Counted in code points, not bytes: 25 give split 5, so 5 go above and 20 below. The size
    // test keeps the unsigned subtraction from wrapping.
    const std::size_t split = all.size() > static_cast<std::size_t>(kHalf) ? all.size() - kHalf : 0;
    std::string top, bottom;
    for (std::size_t i = 0; i < all.size(); ++i) (i < split ? top : bottom) += Utf8(all[i]);
    canvas.Text(first, top, 22);
    canvas.Text(second, bottom, 22);
  }
  canvas.SelectPen(old);
}

}  // namespace tavrel
