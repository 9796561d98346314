// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller's questions as real Qt boxes. Each runs a nested event
// loop, in which the poller keeps ticking; each takes the keyboard only
// while it is open and then gives it back to the window that had it.
#pragma once

#include <QPointer>
#include <QString>

#include "control/prompts.h"

class QWidget;

namespace tavrel {

class QtPrompts : public Prompts {
 public:
  explicit QtPrompts(QWidget* owner) : m_owner(owner) {}

  Answer AskYesNoCancel(const std::string& caption, const std::string& text) override;
  bool ChooseSaveFile(const FileChoice& choice, std::string& path) override;
  bool ChooseOpenFile(const FileChoice& choice, std::string& path) override;
  void ShowError(const std::string& message) override;

  // "Name (*.a)|*.a|" as Qt's filter list.
  static QString QtFilter(const std::string& filter);

 private:
  QPointer<QWidget> m_owner;
};

}  // namespace tavrel
