// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_box.h"

#include "tavrel_version.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/focus_keeper.h"
#include "ui/look.h"
#include "ui/icons.h"
#include "ui/placement.h"
#include "language/language.h"

namespace tavrel {

void RunAboutBox(QWidget* owner) {
  FocusKeeper keeper;
  QDialog box(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  box.setWindowTitle(QString::fromStdString(Tr("Boxes", "About Rondel Tavrel")));
  // 179 by 100 dialog units of an 8-point dialog font.
  box.setFixedSize(269, 163);
  auto* icon = new QLabel(&box);
  icon->setPixmap(AppIcon().pixmap(32, 32));
  icon->setGeometry(20, 18, 32, 32);
  auto* name = new QLabel(TAVREL_ABOUT_NAME, &box);
  name->setGeometry(75, 16, 170, 41);
  name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* line = new QLabel(QString::fromStdString(Tr("Boxes", "Type and point with a joystick.")), &box);
  // Two lines where a language needs them.
  line->setGeometry(75, 62, 190, 36);
  line->setWordWrap(true);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* licence = new QLabel(QString::fromStdString(Tr("Boxes", "Free software: GNU GPL 3 or later.")), &box);
  // Across the box: the text column is too narrow for it in Linux's fonts.
  licence->setGeometry(10, 99, 249, 30);
  licence->setWordWrap(true);
  licence->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* ok = new QPushButton(QString::fromStdString(Tr("Boxes", "OK")), &box);
  ok->setGeometry(98, 130, 75, 23);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  DressFixed(box);
  if (owner) CentreOver(box, *owner);
  box.exec();
}

}  // namespace tavrel
