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

#include "ui/qt_prompts.h"
#include "ui/qt_timer_host.h"
#include "ui/wait_dlg.h"

class QMenuBar;

namespace tavrel {

class AcquisitionDriver;
class CEntryController;
class CEventOutput;
class CJoystick;
class CSquareView;
class Clock;

class CEntryDlg : public QDialog {
 public:
  static constexpr const char* kCaption = "Tavrel";
  static constexpr const char* kWaitText = "Acquiring the joystick...";

  // What the window is wired to; all of it outlives the window.
  struct Parts {
    AcquisitionDriver* driver = nullptr;
    Clock* clock = nullptr;
    CEventOutput* output = nullptr;
    bool mouseMode = false;
    std::int32_t dwellMs = 160;
    std::string squarePath;  // opened at start when not empty
    // Runs right before the poller starts (a replayed trace starts there).
    std::function<void()> beforeStart;
  };

  explicit CEntryDlg(const Parts& parts, QWidget* parent = nullptr);
  ~CEntryDlg() override;

  // Creates the window's contents and starts the poller; false, as the
  // keyboard focus is nobody's to set here.
  bool OnInitDialog();
  // Shows the window and runs until it ends.
  int DoModal();

  void OnJoystickAcquired();
  // The driver's own message when the joystick failed, in a box that
  // blocks nothing.
  void ShowDriverError(const QString& message);

  // Commands.
  void OnDefineSquare();
  void OnFileOpen();
  void OnFileSaveAs();
  void OnAppExit();

  // For tests.
  CEntryController* Controller() const { return m_square.get(); }
  CSquareView* View() const { return m_view; }
  CWaitDlg* WaitDlg() const { return m_waitDlg; }
  QMenuBar* MenuBar() const { return m_menu; }
  const QtTimerHost& TimerHost() const { return m_timerHost; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenu();

  Parts m_parts;
  bool m_centred = false;
  QIcon m_hIcon;
  QMenuBar* m_menu = nullptr;  // owned through Qt's parent
  QPointer<CWaitDlg> m_waitDlg;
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
