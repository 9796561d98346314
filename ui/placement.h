#pragma once

class QWidget;

namespace tavrel {

// Puts a top-level window's client area in the middle of the primary
// screen's work area. Before the window is first shown the manager's frame
// is not known; it goes around the client area.
void CentreOnScreen(QWidget& window);

// Puts a box's client area centred over its owner's, kept within the work
// area of the owner's screen.
void CentreOver(QWidget& box, const QWidget& owner);

// Puts a window beside its owner, to the right when it fits on the owner's
// screen, else to the left, never over it where there is room, and no
// larger than the work area.
void PlaceBeside(QWidget& window, const QWidget& owner);

}  // namespace tavrel
