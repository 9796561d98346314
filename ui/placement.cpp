#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QRect frame = owner.frameGeometry();
  QRect client(QPoint(0, 0), window.size());
  // Room for the manager's frame round the new window too.
  const int border = std::max(0, frame.width() - owner.width());
  client.moveTop(owner.geometry().top());
  client.moveLeft(frame.right() + 1 + border);
  if (const QScreen* screen = owner.screen()) {
    const QRect work = screen->availableGeometry();
    client.setHeight(std::min(client.height(), work.height() - (frame.height() - owner.height())));
    if (client.right() > work.right()) {
      const int left = frame.left() - border - client.width();
      client.moveLeft(left >= work.left() ? left : std::max(work.left(), work.right() - client.width()));
    }
    client.moveTop(std::clamp(client.top(), work.top(), std::max(work.top(), work.bottom() - client.height())));
  }
  window.setGeometry(client);
}

}  // namespace tavrel
