// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice: one phrase of the standard set at a time, and what the user
// writes goes into this window's own field instead of the focused
// application while it is open. After each phrase and for the session it
// shows the speed and the errors, and the session can be saved as CSV.
// Like the main window it never takes the keyboard.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "learning/practice_panel.h"
#include "ui/qt_prompts.h"

class QLabel;
class QPushButton;

namespace tavrel {

class Clock;
class KeyRouter;

class CPracticeWindow : public QWidget {
 public:
  static constexpr const char* kCaption = PracticePanel::kCaption;

  CPracticeWindow(QWidget* owner, KeyRouter& router, Clock& clock, const PracticeSetup& setup);
  ~CPracticeWindow() override;

  // Shows it beside `owner`, and takes the keys from then on.
  void ShowBeside(const QWidget& owner);
  bool OnSaveSummary() { return m_panel.OnSaveSummary(); }
  bool SaveTo(const std::string& path) { return m_panel.SaveTo(path); }

  const PracticeSession& Session() const { return m_panel.Session(); }
  QLabel* PhraseLabel() const { return m_phrase; }
  QLabel* Field() const { return m_field; }
  QLabel* LastLabel() const { return m_last; }
  QLabel* SessionLabel() const { return m_summary; }
  QPushButton* NextButton() const { return m_next; }
  QPushButton* SaveButton() const { return m_save; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Show();

  QtPrompts m_prompts;
  PracticePanel m_panel;
  bool m_placed = false;
  QLabel* m_number;
  QLabel* m_phrase;
  QLabel* m_field;
  QLabel* m_last;
  QLabel* m_summary;
  QPushButton* m_next;
  QPushButton* m_save;
  QPushButton* m_close;
};

}  // namespace tavrel
