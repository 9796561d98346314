#pragma once

class QWidget;

namespace tavrel {

// Puts a top-level window's client area in the middle of the primary
// screen's work area. Before the window is first shown the manager's frame
// is not known; it goes around the client area.
void CentreOnScreen(QWidget& window);

}  // namespace tavrel
