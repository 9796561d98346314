// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Choose Number": asks for a custom dwell time from 1 to 2000 ms. An edit
// field that takes only digits when typed, with up and down arrows beside
// it; OK checks the text and keeps the box open until it is a number in
// the range, saying what is wrong; Cancel, Esc and the close button change
// nothing.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace tavrel {

class CNumDlg : public QDialog {
 public:
  static constexpr int kEditControl = 1003;
  static constexpr int kSpinControl = 1002;

  explicit CNumDlg(QWidget* parent);

  // Shows m_number in the field, centred over the owner, and runs the box.
  int exec() override;
  // The checks of OK; the box ends only when they pass.
  void accept() override;

  // Set by the caller before the box opens; read after it ends with OK.
  std::uint32_t m_number = 0;

  QLineEdit* Edit() const { return m_edit; }
  QToolButton* Up() const { return m_up; }
  QToolButton* Down() const { return m_down; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One step of the arrows, within the range, stopping at its ends.
  void Step(int delta);

  QLineEdit* m_edit;
  bool m_dressed = false;
  // The up-down control: its two arrows and the position they step from.
  QToolButton* m_up;
  QToolButton* m_down;
  std::uint32_t m_position = 1;
};

}  // namespace tavrel
