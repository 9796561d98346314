// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a practice window shows and does, for every front end: the session
// on the standard phrases, the keys taken from the user's application while
// it is open, its texts, saving the summary, and the question before a
// session that is not on disk is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "control/prompts.h"
#include "control/window_parts.h"
#include "learning/practice.h"
#include "language/language.h"

namespace tavrel {

class Clock;
class KeyRouter;

class PracticePanel {
 public:
  static constexpr const char* kCaption = TAVREL_TR_NOOP("Boxes", "Tavrel - Practice");
  static constexpr const char* kHint =
      TAVREL_TR_NOOP("Practice", "Write the phrase, then a line feed (TR BL) for the next one.");

  // `sessionStart` goes into every row of the summary.
  PracticePanel(KeyRouter& router, Clock& clock, const PracticeSetup& setup, Prompts& prompts,
                std::string sessionStart);
  // Gives the keys back.
  ~PracticePanel();
  PracticePanel(const PracticePanel&) = delete;
  PracticePanel& operator=(const PracticePanel&) = delete;

  // The window is shown: the keys go to the session from now on. The first
  // time, a file that cannot be written is found before anything is
  // written.
  void OnShow();
  void GiveKeysBack();

  struct Texts {
    std::string number;   // "Phrase 3"
    std::string phrase;
    std::string typed;
    std::string last;     // "Last phrase: ..."
    std::string session;  // "Session: ..."
  };
  Texts Describe() const;

  // Asks for a file and saves the session there; false if not saved.
  bool OnSaveSummary();
  // Writes the session to `path` at once; false, with the reason shown,
  // when it cannot.
  bool SaveTo(const std::string& path);
  // Whether the window may close now, asking first when phrases are not
  // saved. When it may, the keys are given back.
  bool OnClose();

  PracticeSession& Session() { return m_session; }
  const PracticeSession& Session() const { return m_session; }
  // Runs after every change of what the window shows.
  std::function<void()> onChange;

 private:
  KeyRouter& m_router;
  PracticeSetup m_setup;
  Prompts& m_prompts;
  PracticeSession m_session;
  std::string m_sessionStart;
  std::size_t m_saved = 0;  // results written out so far
  bool m_shown = false;
};

}  // namespace tavrel
