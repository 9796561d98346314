// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learning/practice_panel.h"

#include "control/atomic_file.h"
#include "output/key_router.h"
#include "language/language.h"

namespace tavrel {

PracticePanel::PracticePanel(KeyRouter& router, Clock& clock, const PracticeSetup& setup,
                             Prompts& prompts, std::string sessionStart)
    : m_router(router),
      m_setup(setup),
      m_prompts(prompts),
      m_session(ShuffledPhrases(StandardPhrases(), setup.seed ? *setup.seed : NewPhraseSeed()),
                clock),
      m_sessionStart(std::move(sessionStart)) {
  m_session.onChange = [this] {
    if (onChange) onChange();
  };
  m_session.onPhraseDone = [this](const PhraseResult&) {
    if (!m_setup.savePath.empty()) SaveTo(m_setup.savePath);
  };
}

PracticePanel::~PracticePanel() { GiveKeysBack(); }

void PracticePanel::OnShow() {
  if (!m_shown) {
    m_shown = true;
    if (!m_setup.savePath.empty()) SaveTo(m_setup.savePath);
  }
  m_router.TakeKeys(&m_session);
}

void PracticePanel::GiveKeysBack() {
  if (m_router.KeysTakenBy() == &m_session) m_router.TakeKeys(nullptr);
}

PracticePanel::Texts PracticePanel::Describe() const {
  const auto& results = m_session.Results();
  return Texts{TrArgs("Practice", "Phrase %1", {std::to_string(m_session.PhraseNumber())}), m_session.Phrase(),
               m_session.Typed(),
               TrArgs("Practice", "Last phrase: %1",
                      {results.empty() ? Tr("Practice", "none yet") : DescribeResult(results.back())}),
               TrArgs("Practice", "Session: %1", {DescribeSummary(Summarise(results))})};
}

bool PracticePanel::SaveTo(const std::string& path) {
  std::string reason;
  if (!WriteFileAtomically(path, SessionCsv(m_session.Results(), m_sessionStart), reason)) {
    m_prompts.ShowError(TrArgs("Practice", "cannot save the practice summary to %1: %2", {path, reason}));
    return false;
  }
  m_saved = m_session.Results().size();
  return true;
}

bool PracticePanel::OnSaveSummary() {
  std::string path;
  if (!m_prompts.ChooseSaveFile({"practice.csv", ".csv", Tr("Practice", "CSV Files (*.csv)|*.csv|")}, path)) {
    return false;
  }
  return SaveTo(path);
}

bool PracticePanel::OnClose() {
  // A session that is not on disk is not lost without asking.
  if (m_saved < m_session.Results().size()) {
    switch (m_prompts.AskYesNoCancel(Tr("Boxes", kCaption), Tr("Practice", "Save the summary of this practice session?"))) {
      case Prompts::Answer::Yes:
        if (!OnSaveSummary()) return false;
        break;
      case Prompts::Answer::No:
        break;
      case Prompts::Answer::Cancel:
        return false;
    }
  }
  GiveKeysBack();
  return true;
}

}  // namespace tavrel
