// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/look.h"

#include <commctrl.h>

#include <string>

#include "language/language.h"
#include "recognition/scaled_canvas.h"
#include "win32/window_util.h"

namespace tavrel {
namespace {

// Gives a box the look last set: translated texts, white on black in high contrast, and at any
// size but 100 percent a scaled font, with the direct child controls and the window scaled to
// match. SetBoxLook stores the look in two globals, and DressBox reads them once per box, so a
// later change leaves boxes already dressed as they are. The grown font and the mark of a dressed
// box hang on the window as properties, which the subclass procedure removes when the window goes.
std::int32_t g_percent = 100;
bool g_contrast = false;
constexpr char kFontProperty[] = "TavrelBoxFont";
constexpr char kDressedProperty[] = "TavrelBoxDressed";

// High contrast's colours, and the grown font's end with the box.
LRESULT CALLBACK Dressed(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR contrast) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      if (!contrast) break;
      SetTextColor(reinterpret_cast<HDC>(w), RGB(255, 255, 255));
      SetBkColor(reinterpret_cast<HDC>(w), RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    case WM_NCDESTROY:
      // This late the child controls are already destroyed, so none of them still draws with the
      // font.
      if (HANDLE font = RemovePropA(box, kFontProperty)) DeleteObject(font);
      RemovePropA(box, kDressedProperty);
      RemoveWindowSubclass(box, Dressed, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(box, message, w, l);
}

}  // namespace

void SetBoxLook(std::int32_t sizePercent, bool highContrast) {
  g_percent = sizePercent;
  g_contrast = highContrast;
}

std::int32_t BoxLookPercent() { return g_percent; }

// The box's caption and its controls' texts, from the resource's English,
// in the language chosen.
void TranslateBox(HWND box) {
  // The box itself comes first, then its first child and that child's siblings; windows nested
  // deeper are not visited.
  for (HWND w = box; w; w = w == box ? GetWindow(box, GW_CHILD) : GetWindow(w, GW_HWNDNEXT)) {
    const std::string text = TextOf(w);
    if (text.empty()) continue;
    const std::string shown = Tr("Boxes", text.c_str());
    if (shown != text) SetTextOf(w, shown);
  }
}

void DressBox(HWND box) {
  // A second pass would scale what is already scaled: 150 percent twice makes 225.
  if (GetPropA(box, kDressedProperty)) return;
  SetPropA(box, kDressedProperty, reinterpret_cast<HANDLE>(1));
  TranslateBox(box);
  SetWindowSubclass(box, Dressed, 1, g_contrast ? 1 : 0);
  // The subclass is in place by now, so high contrast works at 100 percent too.
  if (g_percent == 100) return;
  // The font, grown.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
  LOGFONTA face{};
  if (!font || !GetObjectA(font, sizeof face, &face)) {
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
  }
  face.lfHeight = Scaled(face.lfHeight, g_percent);
  // Zero lets GDI choose the width that suits the new height.
  face.lfWidth = 0;
  HFONT grown = CreateFontIndirectA(&face);
  if (grown) SetPropA(box, kFontProperty, grown);
  // Each control's place and size, from the box's client origin.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(child, nullptr, Scaled(r.left, g_percent), Scaled(r.top, g_percent),
                 Scaled(r.right - r.left, g_percent), Scaled(r.bottom - r.top, g_percent),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (grown) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(grown), TRUE);
  }
  if (grown) SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(grown), TRUE);
  RECT client;
  GetClientRect(box, &client);
  // The client area is scaled, not the window, because the caption and frame keep the system's
  // size; AdjustWindowRectEx then adds them around it.
  RECT outer{0, 0, Scaled(client.right, g_percent), Scaled(client.bottom, g_percent)};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(box, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(box, GWL_EXSTYLE)));
  SetWindowPos(box, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tavrel
