// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "ui/focus_keeper.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "language/language.h"

namespace tavrel {
namespace {

// Turns the controller's questions into modal boxes and hands the user's choice back as plain
// values. Opening and saving share one dialog loop, which ends on a cancel or on a path that
// passes its checks. A FocusKeeper is made before a box opens and lives until the answer is in;
// Warn makes none, so its callers hold one.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A warning in the View's look; the button pressed.
QMessageBox::StandardButton Warn(QWidget* owner, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton initial = QMessageBox::NoButton) {
  QMessageBox box(QMessageBox::Warning, title, text, buttons, owner);
  if (initial != QMessageBox::NoButton) box.setDefaultButton(initial);
  Dress(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Writes `path` only when it returns true; a cancel leaves the caller's string as it was.
bool ChooseFile(QWidget* owner, const FileChoice& choice, bool save, std::string& path) {
  FocusKeeper keeper;
  QFileDialog dialog(owner);
  Dress(dialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QtPrompts::QtFilter(choice.filter));
  QString suffix = Q(choice.defaultExtension);
  // One leading dot goes, so ".txt" becomes "txt".
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(Q(choice.initialName));
  // Asked below, after the read-only check, as the system's own dialog does.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A refused name comes back here to the same dialog object, so the user can pick again without
  // starting over.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().first();
    const QFileInfo info(chosen);
    // A read-only target is refused, and the dialog stays: one without any
    // write permission (as the read-only attribute; root may write it all the
    // same) or one that we cannot write.
    const QFileDevice::Permissions write =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (save && info.exists() && (!info.isWritable() || !(info.permissions() & write))) {
      Warn(&dialog, dialog.windowTitle(),
           QString::fromStdString(TrArgs("Boxes", "%1\nThis file is read-only. Choose another name.", {info.fileName().toStdString()})));
      continue;
    }
    // Anything but Yes goes back to the dialog. No is the default button, so a bare Enter does not
    // agree to replace the file.
    if (save && info.exists() &&
        Warn(&dialog, dialog.windowTitle(),
             QString::fromStdString(TrArgs("Boxes", "%1 already exists.\nDo you want to replace it?", {info.fileName().toStdString()})),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
      continue;
    }
    path = chosen.toStdString();
    return true;
  }
}

}  // namespace

QString QtPrompts::QtFilter(const std::string& filter) {
  // The bar that ends the list would give an empty last part; skipping it keeps names and patterns
  // in pairs. "Text|*.txt;*.log|" gives two parts and comes out as "Text (*.txt *.log)".
  const QStringList parts = Q(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  // A last name without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& name = parts[i];
    const QString pattern = QString(parts[i + 1]).replace(';', ' ');
    filters << (name.contains(pattern) ? name : name + " (" + pattern + ")");
  }
  return filters.join(";;");
}

Prompts::Answer QtPrompts::AskYesNoCancel(const std::string& caption, const std::string& text) {
  FocusKeeper keeper;
  // m_owner is a QPointer: once the owner is destroyed it reads as null, and the box opens without
  // a parent and is not placed.
  QMessageBox box(QMessageBox::Information, Q(caption), Q(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_owner);
  box.setDefaultButton(QMessageBox::Yes);
  // Esc gives the same answer as the Cancel button.
  box.setEscapeButton(QMessageBox::Cancel);
  Dress(box);
  // Beside the square, whose traced dots it would hide.
  if (m_owner) {
    // The box is not shown yet, so it is brought to its size first; otherwise the width passed on
    // would not be the one its text needs.
    box.adjustSize();
    PlaceBeside(box, *m_owner, box.width());
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

bool QtPrompts::ChooseSaveFile(const FileChoice& choice, std::string& path) {
  return ChooseFile(m_owner, choice, true, path);
}

bool QtPrompts::ChooseOpenFile(const FileChoice& choice, std::string& path) {
  return ChooseFile(m_owner, choice, false, path);
}

void QtPrompts::ShowError(const std::string& message) {
  FocusKeeper keeper;
  Warn(m_owner, QCoreApplication::applicationName(), Q(message));
}

}  // namespace tavrel
