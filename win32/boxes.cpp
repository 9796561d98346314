// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/boxes.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "control/commands.h"
#include "win32/look.h"
#include "win32/resource.h"
#include "win32/window_util.h"
#include "language/language.h"

namespace tavrel {
namespace {

// A box that must not take the keyboard from the user's application, also
// when it is clicked.
bool KeepsNoFocus(HWND window, UINT message, INT_PTR& result) {
  // Other messages leave result untouched, and the caller goes on to its own switch.
  if (message != WM_MOUSEACTIVATE) return false;
  // The return value of a dialog procedure says only whether the message was handled, so
  // MA_NOACTIVATE itself has to go through DialogResult.
  result = DialogResult(window, MA_NOACTIVATE);
  return true;
}

}  // namespace

// The new object travels as the creation parameter to Proc, which keeps it in the window's user
// data. From then on the window owns it, and callers must not delete it.
CWaitDlg* CWaitDlg::Create(HWND parent) {
  auto* box = new CWaitDlg;
  box->m_hWnd = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_WAIT), parent, Proc,
                                   reinterpret_cast<LPARAM>(box));
  if (!box->m_hWnd) {
    delete box;
    return nullptr;
  }
  SetAppIcon(box->m_hWnd);
  return box;
}

void CWaitDlg::Show(HWND, const char* text) {
  if (!m_hWnd) return;
  if (text) SetTextOf(GetDlgItem(m_hWnd, IDC_WAIT_TEXT), text);
  // Fitting comes before centring: FitText changes the height without moving the box, so the other
  // order would leave it off centre.
  FitText();
  CentreOnScreen(m_hWnd);
  ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
}

// Measures the label's present text at its present width, then changes label and box by the same
// difference. A later, shorter text shrinks both again, down to the template's height.
void CWaitDlg::FitText() {
  // A longer text than the default's two lines makes the box taller.
  const HWND label = GetDlgItem(m_hWnd, IDC_WAIT_TEXT);
  RECT r;
  GetWindowRect(label, &r);
  MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
  // Taken once, before the first change; 0 means not measured yet. Measured later, it could be the
  // height of a label already grown.
  if (m_textHeight == 0) m_textHeight = r.bottom - r.top;
  char text[512] = {};
  GetWindowTextA(label, text, sizeof text);
  HDC dc = GetDC(label);
  // A fresh DC has the system font selected; the label's own font is needed to get the line breaks
  // it will show.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
  RECT need{0, 0, r.right - r.left, 0};
  // DT_CALCRECT draws nothing: it keeps the width given and sets need.bottom to the height of the
  // wrapped text.
  DrawTextOf(dc, text, &need, DT_CALCRECT | DT_WORDBREAK);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  const LONG height = std::max<LONG>(m_textHeight, need.bottom);
  // With a template height of 26, a text needing 39 gives grow 13. A one-line text of 13 after
  // that gives height 26 and grow -13.
  const LONG grow = height - (r.bottom - r.top);
  if (grow == 0) return;
  SetWindowPos(label, nullptr, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT box;
  GetWindowRect(m_hWnd, &box);
  SetWindowPos(m_hWnd, nullptr, 0, 0, box.right - box.left, box.bottom - box.top + grow,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK CWaitDlg::Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
  INT_PTR result = FALSE;
  if (KeepsNoFocus(window, message, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(window, GWLP_USERDATA, l);
      DressBox(window);
      // FALSE keeps the dialog manager from setting the keyboard focus.
      return FALSE;
    case WM_COMMAND:
      // Enter and Esc do not close it.
      return LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL;
    case WM_CLOSE:
      // Handled here, so that the default handling does not turn it into IDCANCEL. The box goes
      // only when its window is destroyed.
      return TRUE;
    case WM_NCDESTROY:
      // The last message of the window frees the object, so whoever holds the pointer must drop it
      // when the window goes, as CEntryDlg does in WM_DESTROY.
      delete reinterpret_cast<CWaitDlg*>(GetWindowLongPtrA(window, GWLP_USERDATA));
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

// Returns only after EndDialog, so the object may live on the caller's stack. If the box cannot be
// made the result is not IDOK, which OnDwell treats like Cancel.
INT_PTR CNumDlg::DoModal() {
  return DialogBoxParamA(Instance(), MAKEINTRESOURCEA(IDD_NUMBER), m_parent, Proc,
                         reinterpret_cast<LPARAM>(this));
}

void CNumDlg::OnInitDialog(HWND window) {
  const HWND spin = GetDlgItem(window, IDC_SPIN);
  // This limits the arrows; a typed number is checked by OnOK.
  SendMessageA(spin, UDM_SETRANGE32, kMinChosen, kMaxChosen);
  // A number out of range is clamped for the arrows alone: 0 puts them at 1 while the field shows
  // 0. The field is filled afterwards, because setting the position can write to it.
  SendMessageA(spin, UDM_SETPOS32, 0, std::clamp(m_number, kMinChosen, kMaxChosen));
  // The field shows the number itself, as the caller gave it.
  SetDlgItemTextA(window, IDC_NUMBER, std::to_string(m_number).c_str());
  DressBox(window);
  CentreOver(window, m_parent);
}

// m_number changes only when the check passes, so a refused text followed by Cancel leaves the
// caller's number as it was.
bool CNumDlg::OnOK(HWND window) {
  char text[64] = {};
  GetDlgItemTextA(window, IDC_NUMBER, text, sizeof text);
  std::uint32_t number = 0;
  const NumberCheck check = CheckChosenNumber(text, number);
  if (check == NumberCheck::Ok) {
    m_number = number;
    return true;
  }
  MessageBoxOf(window, Tr("Boxes", NumberMessage(check)), ProgramName(), MB_OK | MB_ICONEXCLAMATION);
  const HWND edit = GetDlgItem(window, IDC_NUMBER);
  SetFocus(edit);
  // 0 to -1 selects the whole text, so the next key typed replaces it.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  return false;
}

INT_PTR CALLBACK CNumDlg::Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<CNumDlg*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(window, GWLP_USERDATA, l);
      reinterpret_cast<CNumDlg*>(l)->OnInitDialog(window);
      return TRUE;  // the keyboard goes to the field
    case WM_COMMAND:
      if (LOWORD(w) == IDOK) {
        if (self && self->OnOK(window)) EndDialog(window, IDOK);
        return TRUE;
      }
      // The close button ends up here too, as the default handling of WM_CLOSE sends IDCANCEL.
      if (LOWORD(w) == IDCANCEL) {
        EndDialog(window, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

void RunAboutBox(HWND owner) {
  FocusKeeper keeper;
  DialogBoxParamA(
      Instance(), MAKEINTRESOURCEA(IDD_ABOUT), owner,
      [](HWND window, UINT message, WPARAM w, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG) {
          DressBox(window);
          // The procedure captures nothing, as a plain callback must, so it asks the window for
          // its owner.
          CentreOver(window, GetWindow(window, GW_OWNER));
          return TRUE;
        }
        if (message == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
          EndDialog(window, LOWORD(w));
          return TRUE;
        }
        return FALSE;
      },
      0);
}

HWND ShowNotice(HWND owner, const std::string& text) {
  const HWND box = CreateDialogParamA(
      Instance(), MAKEINTRESOURCEA(IDD_NOTICE), owner,
      [](HWND window, UINT message, WPARAM w, LPARAM) -> INT_PTR {
        INT_PTR result = FALSE;
        if (KeepsNoFocus(window, message, result)) return result;
        if (message == WM_INITDIALOG) {
          DressBox(window);
          return FALSE;
        }
        if ((message == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) ||
            message == WM_CLOSE) {
          // The box is modeless, so it ends with DestroyWindow; EndDialog is for modal ones.
          DestroyWindow(window);
          return TRUE;
        }
        return FALSE;
      },
      0);
  if (!box) return nullptr;
  SetAppIcon(box);
  SetTextOf(GetDlgItem(box, IDC_NOTICE_TEXT), text);
  // A system icon is shared and needs no freeing.
  SendDlgItemMessageA(box, IDC_NOTICE_ICON, STM_SETICON,
                      reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_WARNING)), 0);
  CentreOnScreen(box);
  ShowWindow(box, SW_SHOWNOACTIVATE);
  return box;
}

}  // namespace tavrel
