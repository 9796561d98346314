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

#include "learning/practice.h"
#include "ui/qt_prompts.h"

class QLabel;
class QPushButton;

namespace tavrel {

class Clock;
class KeyRouter;

struct PracticeSetup {
  std::string savePath;  // when set, the session is saved there after every phrase
  std::optional<std::uint64_t> seed;  // the phrases' order; a new one each session if unset
};

class CPracticeWindow : public QWidget {
 public:
  static constexpr const char* kCaption = "Tavrel - Practice";
  static constexpr const char* kHint =
      "Write the phrase, then a line feed (TR BL) for the next one.";

  CPracticeWindow(QWidget* owner, KeyRouter& router, Clock& clock, const PracticeSetup& setup);
  ~CPracticeWindow() override;

  // Shows it beside `owner`, and takes the keys from then on.
  void ShowBeside(const QWidget& owner);
  // Asks for a file and saves the session there; false if not saved.
  bool OnSaveSummary();
  // Writes the session to `path` at once; false, with the reason shown in
  // a box, when it cannot.
  bool SaveTo(const std::string& path);

  const PracticeSession& Session() const { return m_session; }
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
  void OnPhraseDone();
  void GiveKeysBack();

  KeyRouter& m_router;
  PracticeSetup m_setup;
  PracticeSession m_session;
  std::string m_sessionStart;
  QtPrompts m_prompts;
  std::size_t m_saved = 0;  // results written out so far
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
