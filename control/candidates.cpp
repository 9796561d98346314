// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/candidates.h"

#include <algorithm>

#include "control/entry_controller.h"
#include "recognition/canvas.h"
#include "recognition/letters.h"
#include "words/completion.h"

namespace tavrel {
namespace {

// Dark blue: apart from the black square and the red dots, read at a glance.
constexpr Rgb kCandidateColour{0, 0, 170};
// A word is never drawn smaller than the least size: a long one is cut
// short with an ellipsis instead, so that it reads as well as a short one.
constexpr std::int32_t kLargest = 20, kSmallest = 14;

Rgb ColourFor(const CEntryController& controller) {
  return controller.GetAppearance().highContrast ? kHighContrastText : kCandidateColour;
}

}  // namespace

void DrawCandidates(Canvas& canvas, const CEntryController& controller) {
  const Completion* completion = controller.ActiveCompletion();
  if (!completion || controller.IsMouseMode()) return;
  const Pen old = canvas.SelectPen(Pen{Pen::Style::Solid, 1, ColourFor(controller)});
  const CSquare& square = controller.Square();
  for (std::size_t i = 0; i < Completion::kPickCorners.size(); ++i) {
    const std::string& word = completion->Candidates()[i];
    if (word.empty()) continue;
    for (std::size_t k = 0; k < CSquare::kCorners; ++k) {
      if (square.Corner(k).Id() != Completion::kPickCorners[i]) continue;
      Rect box;
      square.Corner(k).GetEntryRect(box);
      // As large as fits the corner's width: a letter is about 0.6 of its height wide.
      const auto width = static_cast<std::int32_t>(box.right - box.left);
      std::u32string letters = Utf32(word).value_or(U"");
      const auto count = static_cast<std::int32_t>(letters.size());
      std::int32_t height = std::min(width * 10 / (6 * count + 6), kLargest);
      if (height < kSmallest) {
        const std::int32_t fit = std::max(2, (width * 10 / kSmallest - 6) / 6);
        letters = letters.substr(0, static_cast<std::size_t>(fit - 1)) + U"\u2026";
        height = kSmallest;
      }
      std::string shown;
      for (const char32_t c : letters) shown += Utf8(c);
      canvas.Text(box, shown, height);
    }
  }
  canvas.SelectPen(old);
}

void DrawPendingAccent(Canvas& canvas, const CEntryController& controller) {
  const Character accent = controller.PendingAccent();
  if (accent == 0 || controller.IsMouseMode()) return;
  std::string text;
  for (const Character c : SpacingForm(accent)) text += Utf8(c);
  const Rect& zone = controller.DwellZone();
  const std::int32_t size = zone.bottom - zone.top;
  // The box sits on the zone's top edge, twice its height and one height wider on each side. A
  // zone from 100 to 120 both ways gives 80 to 140 across and 60 to 100 down.
  const Rect box{zone.left - size, zone.top - 2 * size, zone.right + size, zone.top};
  const Pen old = canvas.SelectPen(Pen{Pen::Style::Solid, 1, ColourFor(controller)});
  canvas.Text(box, text, 2 * size);
  canvas.SelectPen(old);
}

void DrawEntryState(Canvas& canvas, const CEntryController& controller) {
  DrawCandidates(canvas, controller);
  DrawPendingAccent(canvas, controller);
}

}  // namespace tavrel
