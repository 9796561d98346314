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

void PlaceBeside(QWidget& window, const QWidget& owner, int minWidth) {
  const QRect frame = owner.frameGeometry();
  // The manager puts a frame like the owner's round the new window too.
  const int side = std::max(0, (frame.width() - owner.width()) / 2);
  const int top = std::max(0, owner.geometry().top() - frame.top());
  QRect client(QPoint(0, 0), window.size());
  client.moveTopLeft({frame.right() + 1 + side, owner.geometry().top()});
  if (const QScreen* screen = owner.screen()) {
    const QRect work = screen->availableGeometry();
    client.setHeight(std::min(client.height(), work.height() - top - side));
    const int rightRoom = work.right() - frame.right() - 2 * side;
    const int leftRoom = frame.left() - work.left() - 2 * side;
    if (client.width() > rightRoom) {
      if (client.width() <= leftRoom) {
        client.moveLeft(frame.left() - side - client.width());
      } else if (std::max(rightRoom, leftRoom) >= minWidth) {
        const bool right = rightRoom >= leftRoom;
        client.setWidth(right ? rightRoom : leftRoom);
        client.moveLeft(right ? frame.right() + 1 + side : frame.left() - side - client.width());
      } else {
        client.moveLeft(std::max(work.left(), work.right() - client.width()));
      }
    }
    client.moveTop(std::clamp(client.top(), work.top() + top,
                              std::max(work.top() + top, work.bottom() - side - client.height())));
  }
  window.setGeometry(client);
}

}  // namespace tavrel
