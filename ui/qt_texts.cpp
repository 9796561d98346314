// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavrel {

// Keeps at most one Qt translator installed, remembered in a static pointer between calls. The old
// one is removed and deleted before the new catalogue is tried, so a failed load leaves none
// installed.
void UseQtTexts(Language language) {
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == Language::English) return;
  auto* qt = new QTranslator;
  if (qt->load(QLocale(QString::fromUtf8(InfoOf(language).code)), "qtbase", "_",
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
    installed = qt;
  } else {
    delete qt;
  }
}

}  // namespace tavrel
