// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/wait_dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "recognition/scaled_canvas.h"
#include "ui/icons.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "language/language.h"

namespace tavrel {

// Builds the box once at its unscaled places; each Show then works out the geometry again from the
// look's percentage and the text. Key presses and close requests are swallowed, and accept and
// reject are empty, so the owner has to hide or delete it.
CWaitDlg::CWaitDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setWindowTitle(QString::fromStdString(Tr("Boxes", "Please wait...")));
  setWindowIcon(AppIcon());
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // 153 by 54 dialog units of an 8-point dialog font.
  setFixedSize(kWidth, kHeight);
  m_icon = new QLabel(this);
  m_icon->setPixmap(WaitIcon().pixmap(32, 32));
  m_icon->setGeometry(30, 23, 32, 32);
  m_text = new QLabel(QString::fromStdString(Tr("Boxes", "One moment please...")), this);
  m_text->setObjectName(QString::number(kTextControl));
  m_text->setGeometry(81, 29, kTextWidth, kTextHeight);
  m_text->setWordWrap(true);
  m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CWaitDlg::Show(QWidget* parent, const char* text) {
  // The flags are passed again because setParent without them would reset them and make the box a
  // plain child widget.
  if (parent && parentWidget() != parent) setParent(parent, windowFlags());
  // Null keeps the text of the last call, not necessarily the default.
  if (text) m_text->setText(QString::fromUtf8(text));
  // In the View's size: its places grown, and its font.
  const std::int32_t percent = LookPercent();
  // Must come before heightForWidth below, which measures with the label's current font.
  Dress(*this);
  m_icon->setGeometry(Scaled(30, percent), Scaled(23, percent), 32, 32);
  const int textWidth = Scaled(kTextWidth, percent), textHeight = Scaled(kTextHeight, percent);
  m_text->move(Scaled(81, percent), Scaled(29, percent));
  // A longer text than the default's two lines makes the box taller.
  const int height = m_text->heightForWidth(textWidth);
  m_text->resize(textWidth, height > textHeight ? height : textHeight);
  const int boxHeight = Scaled(kHeight, percent);
  // The box grows by what the text needs beyond its usual height: at 100 percent, a text 54 high
  // gives 88 + 54 - 36 = 106.
  setFixedSize(Scaled(kWidth, percent), height > textHeight ? boxHeight + height - textHeight : boxHeight);
  CentreOnScreen(*this);
  show();
}

QString CWaitDlg::Text() const { return m_text->text(); }

// Accepted without reaching QDialog, whose own handler would act on Enter and Esc.
void CWaitDlg::keyPressEvent(QKeyEvent* event) { event->accept(); }

void CWaitDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace tavrel
