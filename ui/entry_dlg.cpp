#include "ui/entry_dlg.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

#include "control/entry_controller.h"
#include "joystick/joystick.h"
#include "ui/entry_app.h"
#include "ui/icons.h"
#include "ui/placement.h"
#include "ui/square_view.h"
#include "ui/wait_dlg.h"

namespace tavrel {

CEntryDlg* g_entryDlg = nullptr;

CEntryDlg::CEntryDlg(const Parts& parts, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
      m_parts(parts),
      m_menu(new QMenuBar(this)),
      m_prompts(this) {
  m_hIcon = AppIcon();
  m_joystick = std::make_unique<CJoystick>(*m_parts.driver, *m_parts.clock);
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  g_entryDlg = this;
}

CEntryDlg::~CEntryDlg() {
  // The poller first: it stops its timer, so no tick can reach a half
  // destroyed window. Then the square, with the controller.
  m_joystick.reset();
  if (m_view) m_view->SetController(nullptr);
  m_square.reset();
  if (g_entryDlg == this) g_entryDlg = nullptr;
}

bool CEntryDlg::OnInitDialog() {
  if (auto* app = dynamic_cast<CEntryApp*>(QCoreApplication::instance())) {
    app->m_acceleratorWindow = this;
  }
  setWindowIcon(m_hIcon);
  BuildMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(m_menu);
  m_view = new CSquareView(this);
  layout->addWidget(m_view);
  // Fixed: the client area stays 330 by 330 below the menu bar.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  m_square = std::make_unique<CEntryController>(*m_view, *m_parts.clock, *m_parts.output,
                                                m_prompts);
  m_view->SetController(m_square.get());
  m_square->SetAcquiredHandler(
      [](void*) {
        if (g_entryDlg) g_entryDlg->OnJoystickAcquired();
      },
      nullptr);
  m_square->SetMouseMode(m_parts.mouseMode);
  m_square->SetDwellTime(m_parts.dwellMs);
  if (!m_parts.squarePath.empty()) {
    std::string error;
    if (!m_square->OpenSquareFile(m_parts.squarePath, error)) m_prompts.ShowError(error);
  }

  m_square->RegisterHandlers(*m_joystick);
  if (m_parts.beforeStart) m_parts.beforeStart();
  m_joystick->Start(m_timerHost);

  m_waitDlg = new CWaitDlg(this);
  m_waitDlg->Show(this, kWaitText);
  return false;
}

void CEntryDlg::showEvent(QShowEvent* event) {
  // Centred on the primary screen when it first shows; where the user puts
  // it later is theirs.
  if (!m_centred) {
    m_centred = true;
    CentreOnScreen(*this);
  }
  QDialog::showEvent(event);
}

int CEntryDlg::DoModal() {
  OnInitDialog();
  show();
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  loop.exec();
  return result();
}

void CEntryDlg::OnJoystickAcquired() {
  // The box is a child of this window; deleting it destroys its window.
  delete m_waitDlg.data();
  m_waitDlg = nullptr;
}

void CEntryDlg::ShowDriverError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), message,
                              QMessageBox::Ok, this);
  box->setWindowModality(Qt::NonModal);
  box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

void CEntryDlg::BuildMenu() {
  QMenu* file = m_menu->addMenu("&File");
  file->addAction("&Open...\tCtrl+O", this, &CEntryDlg::OnFileOpen);
  file->addAction("Save &As...\tCtrl+S", this, &CEntryDlg::OnFileSaveAs);
  QAction* define = file->addAction("&Define Square...\tCtrl+D", this, &CEntryDlg::OnDefineSquare);
  file->addSeparator();
  file->addAction("E&xit", this, &CEntryDlg::OnAppExit);
  connect(file, &QMenu::aboutToShow, this,
          [this, define] { define->setEnabled(m_square && m_square->CanDefineSquare()); });
}

void CEntryDlg::OnDefineSquare() {
  if (m_square) m_square->OnDefineSquare();
}

void CEntryDlg::OnFileOpen() {
  if (m_square) m_square->OnFileOpen();
}

void CEntryDlg::OnFileSaveAs() {
  if (m_square) m_square->OnFileSaveAs();
}

void CEntryDlg::OnAppExit() {
  // At once, also from inside a box of ours (Ctrl+C, later an accelerator):
  // each open box is cancelled, so that its loop returns. Nothing is saved.
  for (int i = 0; i < 16; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) break;
    modal->close();
  }
  done(QDialog::Rejected);
}

void CEntryDlg::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc would end a dialog; this window keeps going whatever key
  // reaches it.
  event->accept();
}

}  // namespace tavrel
