// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icons.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <initializer_list>

// The resources live in a static library, whose initialiser no one would
// otherwise pull in.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace tavrel {
namespace {

QIcon Render(const char* resource, std::initializer_list<int> sizes) {
  InitIconResources();
  QSvgRenderer svg(QString::fromLatin1(resource));
  QIcon icon;
  for (const int size : sizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}


// Rendered once, and let go when the application object goes, while the
// pixmaps can still be freed properly.
QIcon g_appIcon;
QIcon g_waitIcon;

void ReleaseIcons() {
  g_appIcon = QIcon();
  g_waitIcon = QIcon();
}

QIcon Cached(QIcon& slot, const char* resource, std::initializer_list<int> sizes) {
  if (slot.isNull()) {
    static const bool registered = (qAddPostRoutine(ReleaseIcons), true);
    (void)registered;
    slot = Render(resource, sizes);
  }
  return slot;
}

}  // namespace

QIcon AppIcon() { return Cached(g_appIcon, ":/icons/128.svg", {16, 32, 48}); }

QIcon WaitIcon() { return Cached(g_waitIcon, ":/icons/131.svg", {16, 32, 64, 96}); }

}  // namespace tavrel
