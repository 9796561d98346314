// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "recognition/scaled_canvas.h"

namespace tavrel {
namespace {

std::int32_t g_percent = 100;
bool g_contrast = false;

// Light on dark, as the square has it in high contrast.
QPalette ContrastPalette() {
  QPalette p;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, Qt::black);
    p.setColor(group, QPalette::WindowText, Qt::white);
    p.setColor(group, QPalette::Base, Qt::black);
    p.setColor(group, QPalette::AlternateBase, QColor(40, 40, 40));
    p.setColor(group, QPalette::Text, Qt::white);
    p.setColor(group, QPalette::Button, QColor(30, 30, 30));
    p.setColor(group, QPalette::ButtonText, Qt::white);
    p.setColor(group, QPalette::Highlight, QColor(160, 255, 255));
    p.setColor(group, QPalette::HighlightedText, Qt::black);
    p.setColor(group, QPalette::ToolTipBase, Qt::black);
    p.setColor(group, QPalette::ToolTipText, Qt::white);
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 150, 150));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
  return p;
}

// The size a widget's font had at 100 %, kept on it the first time.
double BaseSize(QWidget& w) {
  const QVariant kept = w.property("tavrelBaseFontSize");
  if (kept.isValid()) return kept.toDouble();
  const double size = w.font().pointSizeF();
  w.setProperty("tavrelBaseFontSize", size);
  return size;
}

// The room round text grows with it, for menus, boxes and buttons alike:
// the style's own measures, times the look's size (at 100 % the style's).
class LookStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int v = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_MenuBarVMargin:
      case PM_MenuBarHMargin:
      case PM_MenuBarItemSpacing:
      case PM_MenuVMargin:
      case PM_MenuHMargin:
      case PM_MenuDesktopFrameWidth:
      case PM_MessageBoxIconSize:
      case PM_LayoutLeftMargin:
      case PM_LayoutTopMargin:
      case PM_LayoutRightMargin:
      case PM_LayoutBottomMargin:
      case PM_LayoutHorizontalSpacing:
      case PM_LayoutVerticalSpacing:
      case PM_ButtonMargin:
      case PM_SmallIconSize:
        return Scaled(v, g_percent);
      default:
        return v;
    }
  }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // A menu bar's item and a menu's row: the room above and below the text.
    if ((type == CT_MenuBarItem || type == CT_MenuItem) && g_percent != 100) {
      const int font = widget ? widget->fontMetrics().height() : size.height();
      const int room = std::max(0, s.height() - font);
      s.setHeight(font + Scaled(room, g_percent));
    }
    return s;
  }
};

void Grow(QWidget& w) {
  const double base = BaseSize(w);
  if (base <= 0) return;
  QFont font = w.font();
  font.setPointSizeF(base * g_percent / 100.0);
  w.setFont(font);
}

}  // namespace

void SetLook(std::int32_t sizePercent, bool highContrast) {
  g_percent = sizePercent;
  g_contrast = highContrast;
  // Once, for every widget after: the style that grows the room round text.
  static bool styled = false;
  if (!styled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    styled = true;
    QApplication::setStyle(new LookStyle(QStyleFactory::create(QApplication::style()->name())));
  }
}

std::int32_t LookPercent() { return g_percent; }
bool LookHighContrast() { return g_contrast; }

void Dress(QWidget& window) {
  // Children first: a child with a font of its own keeps its own base. A
  // child window (a menu's popup) takes nothing from its parent.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->testAttribute(Qt::WA_SetFont) || child->isWindow()) Grow(*child);
    if (child->isWindow()) child->setPalette(g_contrast ? ContrastPalette() : QApplication::palette());
  }
  Grow(window);
  window.setPalette(g_contrast ? ContrastPalette() : QApplication::palette());
}

void DressFixed(QWidget& box) {
  if (g_percent != 100) {
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect r = child->geometry();
      child->setGeometry(Scaled(r.x(), g_percent), Scaled(r.y(), g_percent),
                         Scaled(r.width(), g_percent), Scaled(r.height(), g_percent));
    }
    if (box.minimumSize() == box.maximumSize()) {
      box.setFixedSize(Scaled(box.width(), g_percent), Scaled(box.height(), g_percent));
    }
  }
  Dress(box);
}

}  // namespace tavrel
