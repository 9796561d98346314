// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small pieces every window of the Windows program uses.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tavrel {

// Our texts are UTF-8, whatever the system's code page: they go to and come
// from the system through its wide (UTF-16) calls.
std::string Utf8Of(std::wstring_view wide);
void SetTextOf(HWND window, const std::string& utf8);
std::string TextOf(HWND window);
int DrawTextOf(HDC dc, const std::string& utf8, RECT* r, UINT format);
std::string MenuTextOf(HMENU menu, UINT item, BOOL byPosition);
void SetMenuTextOf(HMENU menu, UINT item, BOOL byPosition, const std::string& utf8);
int MessageBoxOf(HWND owner, const std::string& text, const std::string& caption, UINT type);
// For the calls that take the system's code page: what it cannot show
// becomes "?".
std::string InCodePage(const std::string& utf8);

// The program's own module, where its resources are.
inline HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// The primary screen's work area.
RECT WorkArea();
// The work area of the screen nearest to `p`.
RECT WorkAreaAt(POINT p);
// Puts `window` with its centre at (cx, cy), moved back inside `area`
// where it would stick out.
void CentreAt(HWND window, LONG cx, LONG cy, const RECT& area);

// The program's name as the platform derives it from its file: "tavrel".
// It is the title of the message boxes.
std::string ProgramName();

// Centres a window in the primary screen's work area.
void CentreOnScreen(HWND window);
// Centres a box over its owner, kept within the work area.
void CentreOver(HWND box, HWND owner);

// Where a window of `width` by `height` (frame included) goes beside
// `owner` and the windows it owns that are open, in the work area; made
// narrower down to `minWidth` where that lets it fit there.
RECT PlaceBesideOwner(HWND owner, LONG width, LONG height, LONG minWidth);

// Shows a window of ours again, in front, without taking the keyboard.
void BringForward(HWND window);

// A font `pixels` high; the caller deletes it.
HFONT PixelFont(int pixels, bool bold, const char* face = "MS Shell Dlg",
                DWORD quality = DEFAULT_QUALITY);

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
