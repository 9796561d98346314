// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on Win32: dialog 102 with menu 129, the square drawn
// with GDI. It owns the poller and the entry controller (and with it the
// square) and implements their seams; the logic stays in the controller
// and the shared command table.
//
// It never takes the keyboard (WS_EX_NOACTIVATE, and no activation on a
// click): what the user writes goes to the application they write in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "control/entry_controller.h"
#include "control/window_parts.h"
#include "recognition/view.h"
#include "win32/menu_look.h"
#include "win32/win32_prompts.h"
#include "win32/win32_timer_host.h"

namespace tavrel {

class CEntryController;
class CJoystick;
class CPracticeWindow;
class CWaitDlg;

class CEntryDlg : public View {
 public:
  static constexpr int kClientSize = tavrel::kClientSize;
  // Sent to every top-level window by a second start: ours comes to the
  // front, without the keyboard.
  static constexpr const char* kRaiseMessageName = "RondelTavrelRaise";

  using Parts = WindowParts;

  explicit CEntryDlg(const Parts& parts);
  ~CEntryDlg() override;
  CEntryDlg(const CEntryDlg&) = delete;
  CEntryDlg& operator=(const CEntryDlg&) = delete;

  // Runs the window as a modal dialog until it ends.
  INT_PTR DoModal();
  // The same window without a loop of its own, for tests that drive it by
  // messages; DestroyWindow ends it.
  HWND Create();

  void OnJoystickAcquired();
  // Polling stopped after a failed read. With parts.reopen the wait box
  // says so, and the joystick is looked for about once a second.
  void OnJoystickLost(bool gestureDropped);
  // The driver's own message when the joystick failed, in a box that
  // blocks nothing.
  void ShowDriverError(const std::string& message);

  // A command from a menu item or an accelerator: its update handler runs
  // first, and a command it leaves disabled is dropped. False when dropped
  // or unknown.
  bool OnCommand(int command);
  // Runs the update handlers of a popup's items before it opens.
  void OnInitMenuPopup(HMENU popup);
  // The states that the update handlers give every item now, and the
  // caption of the mode.
  void UpdateAllItems();

  // Command handlers.
  void OnExit();
  void OnModeMouse();
  void OnModeText();
  void OnDwell(int command);
  void OnAbout();
  void OnGestureChart();
  void OnPractice();

  // The view seam.
  void DrawDot(Point p, Rgb colour) override;
  void Invalidate() override;

  HWND Window() const { return m_hWnd; }
  HMENU Menu() const { return m_menu; }
  CEntryController* Controller() const { return m_square.get(); }
  CWaitDlg* WaitDlg() const { return m_waitDlg; }
  const Win32TimerHost& Timers() const { return m_timerHost; }
  HWND ChartWindow() const { return m_chart && IsWindow(m_chart) ? m_chart : nullptr; }
  // The practice window while it is open.
  CPracticeWindow* PracticeWindow() const;

 private:
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l);
  INT_PTR Handle(UINT message, WPARAM w, LPARAM l);
  bool OnInitDialog();
  void OnPaint();
  void UpdateItems(HMENU popup);
  // The caption and the square show the mode.
  void ShowMode();
  // Over the square's upper half: the mode, or the joystick to plug in.
  void DrawHint(HDC dc, const char* hint) const;
  // The menu from the resource, in the language chosen, at the look the
  // window has (UpdateAllItems applies it).
  void InstallMenu();
  void OnLanguage(Language language);
  // What the update rules read: the controller's settings and the window's.
  Settings MenuState() const;
  std::int32_t CustomDwell() const;  // the Custom item's value
  // The settings in force, as File > Remember Settings keeps them.
  StoredSettings Stored() const;
  // Writes them when they changed and the item is checked.
  void KeepSettings();
  // The window's size for the client area `look` asks for.
  void FitClientArea(const Appearance& look);
  // The size of the view settings, about `centre` and inside its screen's
  // work area; a size that cannot fit there gives way to the largest that
  // does, said in a line.
  void FitOnScreen(POINT centre);
  // The screen's dots an inch under the window (96 unscaled), and the
  // picture's size in percent with them.
  std::int32_t Dpi() const;
  std::int32_t PercentFor(const Appearance& look) const;
  std::int32_t Percent() const;
  void ShowLost(bool gestureDropped);
  // The stick moves while it should rest, or rests too far off its centre.
  void OnRestNote(CEntryController::RestNote note);
  void TryReconnect();

  static constexpr UINT kLostMessage = WM_APP + 2;
  static constexpr UINT_PTR kReconnectTimer = 1;
  static constexpr UINT_PTR kOutputTimer = 2;

  Parts m_parts;
  HWND m_hWnd = nullptr;
  HICON m_hIcon = nullptr;
  HMENU m_menu = nullptr;
  CWaitDlg* m_waitDlg = nullptr;  // not owning: the box deletes itself
  HWND m_chart = nullptr;         // goes with its owner
  // Not owning: the window deletes itself when it is destroyed.
  CPracticeWindow* m_practice = nullptr;
  HWND m_practiceWindow = nullptr;
  std::string m_caption = kMainCaption;  // the caption shown
  bool m_acquiredOnce = false;
  // The menus at the View size.
  MenuLook m_menuLook;
  std::int32_t m_menuPercent = 100;
  bool m_menuContrast = false;
  bool m_onTop = true;  // View > Always on Top
  bool m_modal = false;
  Win32TimerHost m_timerHost;  // outlives the poller, which stops its timer there
  std::unique_ptr<CJoystick> m_joystick;
  Win32Prompts m_prompts;
  std::unique_ptr<CEntryController> m_square;
};

// The single main window, set by its constructor.
extern CEntryDlg* g_entryDlg;

}  // namespace tavrel
