#include "ui/chart_window.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/icons.h"
#include "ui/placement.h"
#include "ui/qt_chart_painter.h"

namespace tavrel {
namespace {

class ChartView : public QWidget {
 public:
  explicit ChartView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kChartWidth, kChartHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QtChartPainter chart(painter);
    DrawChart(chart);
  }
};

}  // namespace

CChartWindow::CChartWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
      m_scroll(new QScrollArea(this)) {
  setWindowTitle(kCaption);
  setWindowIcon(AppIcon());
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->setWidget(new ChartView(m_scroll));
  m_scroll->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);
  resize(kChartWidth + m_scroll->verticalScrollBar()->sizeHint().width(), 640);
}

void CChartWindow::ShowBeside(const QWidget& owner) {
  if (!m_placed) {
    m_placed = true;
    PlaceBeside(*this, owner);
  }
  show();
  raise();
}

}  // namespace tavrel
