// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/wait_dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "ui/icons.h"
#include "ui/placement.h"

namespace tavrel {

// Builds a fixed-size box once, then refits it to its text each time it is shown. The flags and
// attributes set here keep it from taking the focus, and Show changes the owner and text before it
// measures, sizes and centres the box. Key and close events are swallowed.
CWaitDlg::CWaitDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setWindowTitle("Please wait...");
  setWindowIcon(AppIcon());
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // 153 by 54 dialog units of an 8-point dialog font.
  setFixedSize(kWidth, kHeight);
  auto* icon = new QLabel(this);
  icon->setPixmap(WaitIcon().pixmap(32, 32));
  icon->setGeometry(30, 23, 32, 32);
  m_text = new QLabel("One moment please...", this);
  m_text->setObjectName(QString::number(kTextControl));
  m_text->setGeometry(81, 29, kTextWidth, kTextHeight);
  m_text->setWordWrap(true);
  m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CWaitDlg::Show(QWidget* parent, const char* text) {
  // The flags are passed again because setParent without them would turn the box into a plain
  // child widget.
  if (parent && parentWidget() != parent) setParent(parent, windowFlags());
  if (text) m_text->setText(QString::fromUtf8(text));
  // A longer text than the default's two lines makes the box taller.
  const int height = m_text->heightForWidth(kTextWidth);
  m_text->resize(kTextWidth, height > kTextHeight ? height : kTextHeight);
  // A text 54 pixels high gives 88 + 54 - 36 = 106; a short one brings the box back to 88.
  setFixedSize(kWidth, height > kTextHeight ? kHeight + height - kTextHeight : kHeight);
  CentreOnScreen(*this);
  show();
}

QString CWaitDlg::Text() const { return m_text->text(); }

void CWaitDlg::keyPressEvent(QKeyEvent* event) { event->accept(); }

void CWaitDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tavrel
