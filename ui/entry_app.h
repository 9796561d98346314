// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: start-up, then the main window's run. When the
// window ends, the program ends.
#pragma once

#include <QApplication>

#include "ui/entry_dlg.h"

namespace tavrel {

class CEntryApp : public QApplication {
 public:
  CEntryApp(int& argc, char** argv);

  // Runs the main window on `parts` until it ends, then destroys it.
  // Always false: the application has no loop of its own after it.
  bool InitInstance(const CEntryDlg::Parts& parts);

  // Sees every key that reaches any window of ours, menus and boxes
  // included, before Qt's own shortcuts do: the accelerators of table 134
  // are carried out as commands of m_acceleratorWindow, and go no further.
  bool ProcessMessageFilter(QObject* watched, QEvent* event);

  // The window that carries out accelerator commands; set by the main
  // window when it initialises.
  CEntryDlg* m_acceleratorWindow = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return ProcessMessageFilter(watched, event) || QApplication::eventFilter(watched, event);
  }
};

}  // namespace tavrel
