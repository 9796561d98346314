// The words completion offers, drawn in the square at their pick corners:
// the same on every front end.
#pragma once

namespace tavrel {

class Canvas;
class CEntryController;

// Nothing while completion is off, in mouse mode, or with no word offered.
void DrawCandidates(Canvas& canvas, const CEntryController& controller);

}  // namespace tavrel
