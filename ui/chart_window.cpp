// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart_window.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/focus_keeper.h"
#include "recognition/scaled_canvas.h"
#include "ui/icons.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "ui/qt_chart_painter.h"

namespace tavrel {
namespace {

// The chart in as many columns as the window is wide enough for.
class ChartView : public QWidget {
 public:
  ChartView(QWidget* parent, const Alphabet& table) : QWidget(parent), m_table(&table) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetColumns(kChartColumns);
  }
  void SetTable(const Alphabet& table) {
    m_table = &table;
    SetColumns(m_columns);
  }
  const Alphabet& Table() const { return *m_table; }
  void SetColumns(int columns) {
    m_columns = columns;
    m_percent = LookPercent();
    const ChartSize size = ChartSizeFor(columns, *m_table);
    setFixedSize(Scaled(size.width, m_percent), Scaled(size.height, m_percent));
    update();
  }
  int Columns() const { return m_columns; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn at the View size: lines and text are scaled, not stretched.
    painter.scale(m_percent / 100.0, m_percent / 100.0);
    QtChartPainter chart(painter);
    DrawChart(chart, m_columns, *m_table);
  }

 private:
  const Alphabet* m_table;
  int m_columns = kChartColumns;
  std::int32_t m_percent = 100;
};

}  // namespace

CChartWindow::CChartWindow(QWidget* owner, const Alphabet& table)
    : QWidget(owner, kNoFocusWindowFlags),
      m_scroll(new QScrollArea(this)) {
  setWindowTitle(QString::fromStdString(Tr("Boxes", kCaption)));
  setWindowIcon(AppIcon());
  NeverTakeFocus(*this);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  m_scroll->setWidget(new ChartView(m_scroll, table));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);
  resize(Scaled(ChartColumnWidth(ChartPageColumns(table)), LookPercent()) + ScrollBarWidth(), 640);
}

int CChartWindow::ColumnsThatFit() const {
  const auto* view = static_cast<ChartView*>(m_scroll->widget());
  return std::min(ChartPageColumns(view->Table()),
                  ChartColumnsFor((width() - ScrollBarWidth()) * 100 / LookPercent()));
}

void CChartWindow::FollowLook() {
  auto* view = static_cast<ChartView*>(m_scroll->widget());
  view->SetColumns(ColumnsThatFit());
}

int CChartWindow::ScrollBarWidth() const { return m_scroll->verticalScrollBar()->sizeHint().width(); }

int CChartWindow::Columns() const { return static_cast<ChartView*>(m_scroll->widget())->Columns(); }

const Alphabet& CChartWindow::Table() const {
  return static_cast<ChartView*>(m_scroll->widget())->Table();
}

void CChartWindow::SetTable(const Alphabet& table) {
  auto* view = static_cast<ChartView*>(m_scroll->widget());
  if (&table == &view->Table()) return;
  view->SetTable(table);
  view->SetColumns(ColumnsThatFit());
}

void CChartWindow::ShowBeside(const QWidget& owner) {
  if (!m_placed) {
    m_placed = true;
    // Two columns at least: beside the square where there is room for them;
    // one, when View makes them large.
    const int least = LookPercent() > 100 ? 1 : 2;
    PlaceBeside(*this, owner, Scaled(ChartColumnWidth(least), LookPercent()) + ScrollBarWidth());
  }
  show();
  raise();
}

void CChartWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  auto* view = static_cast<ChartView*>(m_scroll->widget());
  const int columns = ColumnsThatFit();
  if (columns != view->Columns()) view->SetColumns(columns);
}

}  // namespace tavrel
