// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry_app.h"

#include <QKeyEvent>
#include <cstdlib>
#include <memory>

#include "control/commands.h"
#include "ui/icons.h"
#include "ui/sway_focus.h"

namespace tavrel {

CEntryApp::CEntryApp(int& argc, char** argv) : QApplication(argc, argv) {
  setWindowIcon(AppIcon());
  // The window is run by hand; its end ends the program, not a last
  // window closing (a box may be the last one for a moment).
  setQuitOnLastWindowClosed(false);
  installEventFilter(this);
}

bool CEntryApp::ProcessMessageFilter(QObject*, QEvent* event) {
  if (!m_acceleratorWindow) return false;
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl and the letter, nothing else held.
  const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
  if (held != Qt::ControlModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z) return false;
  const int command = AcceleratorCommand(static_cast<char>('A' + (key->key() - Qt::Key_A)));
  if (command == 0) return false;
  // The override comes first: taking it keeps Qt's shortcuts and the
  // focused field from the key; the command runs on the press.
  event->accept();
  if (event->type() == QEvent::KeyPress) m_acceleratorWindow->OnCommand(command);
  return true;
}

bool CEntryApp::InitInstance(const CEntryDlg::Parts& parts) {
  std::unique_ptr<SwayFocus> sway;
  if (const char* socket = std::getenv("SWAYSOCK"); socket && *socket) {
    sway = std::make_unique<SwayFocus>(socket);
  }
  auto dlg = std::make_unique<CEntryDlg>(parts);
  dlg->DoModal();
  dlg.reset();
  m_acceleratorWindow = nullptr;
  return false;
}

}  // namespace tavrel
