// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/practice_window.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "recognition/scaled_canvas.h"
#include "win32/gdi_canvas.h"
#include "win32/look.h"
#include "win32/resource.h"
#include "win32/window_util.h"
#include "language/language.h"

namespace tavrel {
namespace {

// Runs the practice dialog as a modeless window around a panel that holds the practice itself.
// Open makes the panel, then the dialog, and hooks the panel's change callback to Show, which
// reads all the texts afresh. Proc passes the buttons to the panel and asks it before closing. The
// object lives on the heap and is deleted by its own window's last message, so a pointer to it is
// good only while the window exists.
std::string LocalTimeIso() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char text[32];
  // For example 2026-03-05T07:08:09: 19 characters and the NUL, with no time zone.
  std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u", t.wYear, t.wMonth, t.wDay,
                t.wHour, t.wMinute, t.wSecond);
  return text;
}

// A button clicked with the pointer takes the keyboard focus, and with it
// our window would take the keyboard: these buttons press and click
// without it.
LRESULT CALLBACK NoFocusButton(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                               DWORD_PTR) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // With the capture the release arrives here even when the pointer has left the button.
      // Returning without DefSubclassProc keeps the button's own code from taking the focus.
      SetCapture(button);
      SendMessageA(button, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_LBUTTONUP: {
      // A release counts only after a press that still holds the capture.
      if (GetCapture() != button) return 0;
      ReleaseCapture();
      SendMessageA(button, BM_SETSTATE, FALSE, 0);
      RECT r;
      GetClientRect(button, &r);
      // A captured pointer can be left of or above the button, so the coordinates are signed:
      // 0xFFFB is -5, not 65531.
      const POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
      if (PtInRect(&r, p)) {
        // The same message a normal click sends. Close may destroy the dialog and this button
        // inside the call, so nothing uses them afterwards.
        SendMessageA(GetParent(button), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
      }
      return 0;
    }
    default:
      return DefSubclassProc(button, message, w, l);
  }
}

}  // namespace

CPracticeWindow* CPracticeWindow::Open(HWND owner, KeyRouter& router, Clock& clock,
                                       const PracticeSetup& setup) {
  auto* self = new CPracticeWindow;
  self->m_panel =
      std::make_unique<PracticePanel>(router, clock, setup, self->m_prompts, LocalTimeIso());
  self->m_hWnd = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_PRACTICE), owner, Proc,
                                    reinterpret_cast<LPARAM>(self));
  if (!self->m_hWnd) {
    delete self;
    return nullptr;
  }
  const HWND w = self->m_hWnd;
  SetAppIcon(w);
  self->m_prompts.SetOwner(w);
  // As View has it, like every box of ours; the phrase and the field larger.
  DressBox(w);
  self->m_big = PixelFont(Scaled(22, BoxLookPercent()), false);
  self->m_bold = PixelFont(Scaled(22, BoxLookPercent()), true);
  SendDlgItemMessageA(w, IDC_PR_PHRASE, WM_SETFONT, reinterpret_cast<WPARAM>(self->m_bold), FALSE);
  SendDlgItemMessageA(w, IDC_PR_TYPED, WM_SETFONT, reinterpret_cast<WPARAM>(self->m_big), FALSE);
  SetTextOf(GetDlgItem(w, IDC_PR_HINT), Tr("Practice", PracticePanel::kHint));
  for (const int id : {IDC_PR_NEXT, IDC_PR_SAVE, IDC_PR_CLOSE}) {
    SetWindowSubclass(GetDlgItem(w, id), NoFocusButton, 1, 0);
  }
  RECT frame;
  GetWindowRect(w, &frame);
  const LONG width = frame.right - frame.left;
  const RECT placed = PlaceBesideOwner(owner, width, frame.bottom - frame.top, width);
  SetWindowPos(w, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  self->m_panel->onChange = [self] { self->Show(); };
  self->Show();
  self->ShowAgain();
  return self;
}

// Runs from WM_NCDESTROY, when the child controls are already gone and no longer use the fonts.
CPracticeWindow::~CPracticeWindow() {
  m_panel.reset();  // gives the keys back
  if (m_big) DeleteObject(m_big);
  if (m_bold) DeleteObject(m_bold);
}

void CPracticeWindow::ShowAgain() {
  m_panel->OnShow();
  BringForward(m_hWnd);
}

void CPracticeWindow::Show() {
  const PracticePanel::Texts texts = m_panel->Describe();
  SetTextOf(GetDlgItem(m_hWnd, IDC_PR_NUMBER), texts.number);
  SetTextOf(GetDlgItem(m_hWnd, IDC_PR_PHRASE), texts.phrase);
  // A tab shows as an arrow; the line ends in a cursor.
  std::wstring typed;
  for (const wchar_t c : WideOf(texts.typed)) typed += c == L'\t' ? L'\u2192' : c;
  typed += L'_';
  SetDlgItemTextW(m_hWnd, IDC_PR_TYPED, typed.c_str());
  SetTextOf(GetDlgItem(m_hWnd, IDC_PR_LAST), texts.last);
  SetTextOf(GetDlgItem(m_hWnd, IDC_PR_SESSION), texts.session);
}

INT_PTR CALLBACK CPracticeWindow::Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<CPracticeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(window, GWLP_USERDATA, l);
      // FALSE keeps the dialog manager from setting the keyboard focus to a control.
      return FALSE;
    case WM_MOUSEACTIVATE:
      // The window stays inactive, but the click still reaches the button.
      return DialogResult(window, MA_NOACTIVATE);
    case WM_CTLCOLORSTATIC:
      // The field the user writes into is white, as a text field is.
      if (reinterpret_cast<HWND>(l) == GetDlgItem(window, IDC_PR_TYPED)) {
        SetBkColor(reinterpret_cast<HDC>(w), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      }
      return FALSE;
    case WM_COMMAND:
      // Null until WM_INITDIALOG has stored the pointer.
      if (!self) return FALSE;
      switch (LOWORD(w)) {
        case IDC_PR_NEXT:
          self->m_panel->Session().NextPhrase();
          return TRUE;
        case IDC_PR_SAVE:
          self->m_panel->OnSaveSummary();
          return TRUE;
        case IDC_PR_CLOSE:
        case IDCANCEL:
          // Both ways out go through WM_CLOSE, so the panel is asked in one place.
          SendMessageA(window, WM_CLOSE, 0, 0);
          return TRUE;
        default:
          return TRUE;  // Enter does not end it
      }
    case WM_CLOSE:
      // When OnClose returns false the window stays open. DestroyWindow deletes self before it
      // returns, so self must not be used after it.
      if (self && self->m_panel->OnClose()) DestroyWindow(window);
      return TRUE;
    case WM_NCDESTROY:
      // The last message a window gets; the stored pointer is cleared before the object goes.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      delete self;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace tavrel
