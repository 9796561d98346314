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

  // The window that carries out accelerator commands; set by the main
  // window when it initialises.
  QWidget* m_acceleratorWindow = nullptr;
};

}  // namespace tavrel
