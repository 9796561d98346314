// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wait box shown while the joystick is acquired. It never takes the
// keyboard, has no close button, and Enter, Esc and the window manager's
// close do nothing: it goes when the poller has settled, or with its owner.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace tavrel {

class CWaitDlg : public QDialog {
 public:
  static constexpr int kTextControl = 1000;
  static constexpr int kWidth = 230, kHeight = 88;
  static constexpr int kTextWidth = 138, kTextHeight = 36;

  explicit CWaitDlg(QWidget* parent);
  // Shows the box centred on the screen, on top of every window; `text`,
  // when not null, replaces the default text.
  void Show(QWidget* parent, const char* text);
  QString Text() const;

  void reject() override {}
  void accept() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* m_text;
  QLabel* m_icon;
};

}  // namespace tavrel
