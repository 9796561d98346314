// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "control/placement.h"

namespace tavrel {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  window.adjustSize();
  QRect client(QPoint(0, 0), window.size());
  client.moveCenter(screen->availableGeometry().center());
  // The client area's own geometry, not the frame's position: the manager
  // then keeps the client where asked and puts its frame around it.
  window.setGeometry(client);
}

void CentreOver(QWidget& box, const QWidget& owner) {
  box.adjustSize();
  QRect client(QPoint(0, 0), box.size());
  client.moveCenter(owner.geometry().center());
  if (const QScreen* screen = owner.screen()) {
    const QRect work = screen->availableGeometry();
    client.moveLeft(std::clamp(client.left(), work.left(), std::max(work.left(), work.right() - client.width())));
    client.moveTop(std::clamp(client.top(), work.top(), std::max(work.top(), work.bottom() - client.height())));
  }
  box.setGeometry(client);
}

void PlaceBeside(QWidget& window, const QWidget& owner, int minWidth) {
  const QRect frame = owner.frameGeometry();
  // The manager puts a frame like the owner's round the new window too.
  const int side = std::max(0, (frame.width() - owner.width()) / 2);
  const int top = std::max(0, owner.geometry().top() - frame.top());
  const QScreen* screen = owner.screen();
  const QRect work = screen ? screen->availableGeometry() : QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
  const auto outer = [](const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  };
  // Beside the windows of ours already open there too: practice beside
  // the chart, not over it.
  QRect taken = frame;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other->isVisible() && other->parentWidget() == &owner) {
      taken |= other->frameGeometry();
    }
  }
  const Rect placed = tavrel::PlaceBeside(
      outer(taken), window.width() + 2 * side, window.height() + top + side, outer(work),
      minWidth + 2 * side);
  window.setGeometry(placed.left + side, placed.top + top, placed.right - placed.left - 2 * side,
                     placed.bottom - placed.top - top - side);
}

}  // namespace tavrel
