#include "ui/chart_window.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/focus_keeper.h"
#include "ui/icons.h"
#include "ui/placement.h"
#include "ui/qt_chart_painter.h"

namespace tavrel {
namespace {

// The chart in as many columns as the window is wide enough for.
class ChartView : public QWidget {
 public:
  explicit ChartView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetColumns(kChartColumns);
  }
  void SetColumns(int columns) {
    m_columns = columns;
    const ChartSize size = ChartSizeFor(columns);
    setFixedSize(size.width, size.height);
    update();
  }
  int Columns() const { return m_columns; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QtChartPainter chart(painter);
    DrawChart(chart, m_columns);
  }

 private:
  int m_columns = kChartColumns;
};

}  // namespace

CChartWindow::CChartWindow(QWidget* owner)
    : QWidget(owner, kNoFocusWindowFlags),
      m_scroll(new QScrollArea(this)) {
  setWindowTitle(kCaption);
  setWindowIcon(AppIcon());
  NeverTakeFocus(*this);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->setWidget(new ChartView(m_scroll));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);
  resize(ChartSizeFor(kChartColumns).width + ScrollBarWidth(), 640);
}

int CChartWindow::ScrollBarWidth() const { return m_scroll->verticalScrollBar()->sizeHint().width(); }

int CChartWindow::Columns() const { return static_cast<ChartView*>(m_scroll->widget())->Columns(); }

void CChartWindow::ShowBeside(const QWidget& owner) {
  if (!m_placed) {
    m_placed = true;
    // Two columns at least: beside the square where there is room for them.
    PlaceBeside(*this, owner, ChartSizeFor(2).width + ScrollBarWidth());
  }
  show();
  raise();
}

void CChartWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  auto* view = static_cast<ChartView*>(m_scroll->widget());
  const int columns = std::min(kChartColumns, ChartColumnsFor(width() - ScrollBarWidth()));
  if (columns != view->Columns()) view->SetColumns(columns);
}

}  // namespace tavrel
