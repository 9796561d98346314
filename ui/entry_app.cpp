#include "ui/entry_app.h"

#include <memory>

#include "ui/icons.h"

namespace tavrel {

CEntryApp::CEntryApp(int& argc, char** argv) : QApplication(argc, argv) {
  setWindowIcon(AppIcon());
  // The window is run by hand; its end ends the program, not a last
  // window closing (a box may be the last one for a moment).
  setQuitOnLastWindowClosed(false);
}

bool CEntryApp::InitInstance(const CEntryDlg::Parts& parts) {
  auto dlg = std::make_unique<CEntryDlg>(parts);
  dlg->DoModal();
  dlg.reset();
  m_acceleratorWindow = nullptr;
  return false;
}

}  // namespace tavrel
