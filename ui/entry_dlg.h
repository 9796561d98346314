// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the square the user writes in, under a menu bar. It
// owns the poller and the entry controller (and with it the square) and
// implements their seams on Qt; the logic itself stays in the controller.
//
// It never takes the keyboard: everything the user writes must reach the
// application they are writing in, also after they used this window with
// the pointer.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "control/entry_controller.h"
#include "control/window_parts.h"
#include "ui/chart_window.h"
#include "ui/practice_window.h"
#include "ui/secret_field.h"
#include "ui/qt_prompts.h"
#include "ui/qt_timer_host.h"
#include "ui/wait_dlg.h"

class QAction;
class QTimer;
class QMenu;
class QMenuBar;

class QSocketNotifier;

namespace tavrel {

class AcquisitionDriver;
class CEntryController;
class CEventOutput;
class KeyRouter;
class CJoystick;
class CSquareView;
class Clock;
class TickStats;

class CEntryDlg : public QDialog {
 public:
  static constexpr const char* kCaption = kMainCaption;
  static constexpr const char* kWaitText = kAcquiringText;
  static constexpr const char* kMouseCaption = kMouseModeCaption;
  static constexpr const char* kPlugInCaption = tavrel::kPlugInCaption;
  static constexpr const char* kLostText = tavrel::kLostText;
  static constexpr const char* kDroppedText = tavrel::kDroppedText;
  static constexpr int kReconnectTimerMs = kReconnectIntervalMs;

  // What the window is wired to; all of it outlives the window.
  struct Parts : WindowParts {
    // Where the poller's timer runs: the window's Qt timer unless set (a
    // benchmark runs simulated time through its own loop).
    TimerHost* timerHost = nullptr;
  };

  explicit CEntryDlg(const Parts& parts, QWidget* parent = nullptr);
  ~CEntryDlg() override;

  // Creates the window's contents and starts the poller; false, as the
  // keyboard focus is nobody's to set here.
  bool OnInitDialog();
  // Shows the window and runs until it ends.
  int DoModal();

  void OnJoystickAcquired();
  // Polling stopped after a failed read.
  void OnJoystickLost(bool gestureDropped);
  // The stick moves while it should rest, or rests too far off its centre.
  void OnRestNote(CEntryController::RestNote note);
  // The driver's own message when the joystick failed, in a box that
  // blocks nothing.
  void ShowDriverError(const QString& message);

  // A command from a menu item or an accelerator: its update handler runs
  // first, and a command it leaves disabled is dropped. False when dropped
  // or unknown.
  bool OnCommand(int command);
  // Runs the update handlers of a popup's items before it opens.
  void OnInitMenuPopup(QMenu* popup);
  // The states that the update handlers give every item now, and the
  // caption of the mode.
  void UpdateAllItems();

  // Command handlers.
  void OnDefineSquare();
  void OnFileOpen();
  void OnFileSaveAs();
  // Destroys the window at once, cancelling any box of ours that is open.
  void OnExit();
  void OnLanguage(Language language);
  void OnModeMouse();
  void OnModeText();
  void OnWordCompletion();
  void OnLearnWords();
  void OnForgetLearned();
  void OnExtendedTable();
  void OnView(int command);
  void OnAlwaysOnTop();
  void OnRememberSettings();
  // Every window of ours in the View size and contrast.
  void ApplyLook();
  // The settings in force, as File > Remember Settings keeps them.
  StoredSettings Stored() const;
  // Writes them when they changed and the item is checked.
  void KeepSettings();
  void OnDwell(int command);
  void OnAbout();
  void OnGestureChart();
  void OnPractice();

  // For tests.
  CEntryController* Controller() const { return m_square.get(); }
  CSquareView* View() const { return m_view; }
  CWaitDlg* WaitDlg() const { return m_waitDlg; }
  QMenuBar* MenuBar() const { return m_menu; }
  // The item of a command, nullptr if none.
  QAction* Item(int command) const;
  const QtTimerHost& Timers() const { return m_timerHost; }
  CChartWindow* ChartWindow() const { return m_chart; }
  CPracticeWindow* PracticeWindow() const { return m_practice; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenu();
  // The states that the update handlers give every item now.
  void UpdateItems(const QList<QAction*>& items);
  // The caption and the square show the mode.
  void ShowMode();
  // Sizes the window for its look, its frame about `centre` and inside the
  // work area; a size too large for that gives way to the largest that fits.
  void FitOnScreen(QPoint centre, QMargins frame);
  void TryReconnect();

  Parts m_parts;
  bool m_centred = false;
  bool m_acquiredOnce = false;
  int m_menuHeight = 0;   // the menu bar's at 100 %
  // Made when learning first starts: it asks the session bus, which may
  // start the accessibility bus.
  std::unique_ptr<SecretFieldWatch> m_secretField;
  void WatchForPasswordFields();
  bool m_dressed = false;
  bool m_onTop = true;
  QIcon m_hIcon;
  QMenuBar* m_menu = nullptr;  // owned through Qt's parent
  QPointer<CWaitDlg> m_waitDlg;
  QTimer* m_reconnectTimer = nullptr;  // owned through Qt's parent
  QSocketNotifier* m_hotplug = nullptr;  // likewise
  QPointer<CChartWindow> m_chart;
  QPointer<CPracticeWindow> m_practice;
  QtTimerHost m_timerHost;  // outlives the poller, which stops its timer there
  std::unique_ptr<CJoystick> m_joystick;
  QtPrompts m_prompts;
  CSquareView* m_view = nullptr;
  // The controller holds the square and the window's entry state.
  std::unique_ptr<CEntryController> m_square;
};

// The single main window, set by its constructor.
extern CEntryDlg* g_entryDlg;

}  // namespace tavrel
