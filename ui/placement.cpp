#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

}  // namespace tavrel
