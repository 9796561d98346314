#include "ui/icons.h"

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

}  // namespace

QIcon AppIcon() {
  return Render(":/icons/128.svg", {16, 32, 48});
}

QIcon WaitIcon() {
  return Render(":/icons/131.svg", {16, 32, 64, 96});
}

}  // namespace tavrel
