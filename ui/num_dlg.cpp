// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/num_dlg.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "control/commands.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "language/language.h"

namespace tavrel {

CNumDlg::CNumDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QString::fromStdString(Tr("Boxes", "Choose Number")));
  setModal(true);
  QFont font("Courier New", 12);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // fontconfig may resolve the name to a font it does not mark monospaced
  // (Noto Sans Mono, Nimbus Mono PS, when installed): then the first that is.
  for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Monospace"}) {
    if (QFontInfo(font).fixedPitch()) break;
    font.setFamily(family);
  }
  setFont(font);
  // 120 by 40 dialog units of a 12-point monospaced font.
  setFixedSize(300, 80);
  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QString::number(kEditControl));
  m_edit->setGeometry(17, 14, 105, 28);
  m_edit->installEventFilter(this);
  const auto arrow = [this](Qt::ArrowType type, int y, int delta, const char* name) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::number(kSpinControl) + name);
    button->setArrowType(type);
    button->setGeometry(122, y, 25, 14);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
    return button;
  };
  m_up = arrow(Qt::UpArrow, 14, 1, "-up");
  m_down = arrow(Qt::DownArrow, 28, -1, "-down");
  auto* ok = new QPushButton(QString::fromStdString(Tr("Boxes", "OK")), this);
  ok->setGeometry(182, 14, 100, 24);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &CNumDlg::accept);
  auto* cancel = new QPushButton(QString::fromStdString(Tr("Boxes", "Cancel")), this);
  cancel->setGeometry(182, 42, 100, 24);
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &CNumDlg::reject);
}

int CNumDlg::exec() {
  m_edit->setText(QString::number(m_number));
  m_position = std::clamp(m_number, kMinChosen, kMaxChosen);
  if (!m_dressed) {
    m_dressed = true;
    DressFixed(*this);
  }
  if (parentWidget()) CentreOver(*this, *parentWidget());
  m_edit->setFocus();
  m_edit->selectAll();
  return QDialog::exec();
}

void CNumDlg::accept() {
  std::uint32_t number = 0;
  const NumberCheck check = CheckChosenNumber(m_edit->text().toStdString(), number);
  if (check != NumberCheck::Ok) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QString::fromStdString(Tr("Boxes", NumberMessage(check))), QMessageBox::Ok, this);
    Dress(box);
    box.exec();
    activateWindow();
    m_edit->setFocus();
    m_edit->selectAll();
    return;
  }
  m_number = number;
  QDialog::accept();
}

void CNumDlg::Step(int delta) {
  std::uint32_t number = 0;
  if (CheckChosenNumber(m_edit->text().toStdString(), number) == NumberCheck::Ok) {
    m_position = number;
  }
  const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{m_position} + delta, kMinChosen,
                                                     kMaxChosen);
  m_position = static_cast<std::uint32_t>(next);
  // Plain digits: no thousands separators.
  m_edit->setText(QString::number(m_position));
  m_edit->selectAll();
}

bool CNumDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      Step(key->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
    // Only digits may be typed; pasting is not typing, and OK checks it.
    const QString text = key->text();
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!command && !text.isEmpty() && text[0].isPrint() && !text[0].isDigit()) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tavrel
