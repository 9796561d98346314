// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_messages.h"

#include <QString>
#include <QtGlobal>

namespace tavrel {
namespace {

// Passes Qt's messages on to the handler that was there before, except one warning, known by its
// type and opening words.
QtMessageHandler g_previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  if (g_previous) g_previous(type, context, message);
}

}  // namespace

void QuietMissingRuntimeDirWarning() {
  // A second install would make Filter its own predecessor, calling itself without end.
  if (g_previous) return;
  g_previous = qInstallMessageHandler(Filter);
}

}  // namespace tavrel
