// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the square shows of the text-entry state beyond the stroke, the same
// on every front end: the words completion offers, at their pick corners,
// and an accent waiting for its letter, above the centre box.
#pragma once

namespace tavrel {

class Canvas;
class CEntryController;

// Nothing while completion is off, in mouse mode, or with no word offered.
void DrawCandidates(Canvas& canvas, const CEntryController& controller);
// Nothing in mouse mode or with no accent waiting.
void DrawPendingAccent(Canvas& canvas, const CEntryController& controller);
// Both.
void DrawEntryState(Canvas& canvas, const CEntryController& controller);

}  // namespace tavrel
