// Small pieces every window of the Windows program uses.
#pragma once

#include <windows.h>

#include <string>

namespace tavrel {

// The program's name as the platform derives it from its file: "tavrel".
// It is the title of the message boxes.
std::string ProgramName();

// Centres a window in the primary screen's work area.
void CentreOnScreen(HWND window);
// Centres a box over its owner, kept within the work area.
void CentreOver(HWND box, HWND owner);

// The program's icon in a window's caption and task button.
void SetAppIcon(HWND window);

// Keeps the keyboard with the user's application across one of our boxes:
// the window that had it when the box opened gets it back afterwards.
class FocusKeeper {
 public:
  FocusKeeper() : m_window(GetForegroundWindow()) {}
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  HWND m_window;
};

// A dialog procedure's answer to a message that has a result of its own.
inline INT_PTR DialogResult(HWND dialog, LRESULT result) {
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace tavrel
