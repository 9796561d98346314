// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gesture chart and practice windows, in process: beside the square,
// never taking the keyboard, and practice taking the keys only while open.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>

#include "control/commands.h"
#include "learning/chart.h"
#include "tests/fakes/test_dir.h"
#include "tests/ui/window_fixture.h"
#include "ui/chart_window.h"
#include "ui/practice_window.h"

namespace tavrel {
namespace {

using namespace tavrel::testing;  // NOLINT: the fixture and its helpers

class Learning : public Window {
 protected:
  // Holds each corner long enough for the smoothing, then rests past the
  // dwell time.
  void Stroke(std::initializer_list<Volts> corners) {
    for (const Volts& v : corners) {
      Stick(v);
      Settle(150);
    }
    Stick(kRest);
    Settle(400);
  }
  static void ExpectNeverFocused(QWidget* w) {
    EXPECT_TRUE(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  }
};

TEST_F(Learning, TheGestureChartOpensBesideTheSquareAndTypingGoesOnMeanwhile) {
  OpenAndAcquire();
  ASSERT_TRUE(dlg->OnCommand(cmd::kGestureChart));
  CChartWindow* chart = dlg->ChartWindow();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
  EXPECT_EQ(chart->windowTitle(), CChartWindow::kCaption);
  ExpectNeverFocused(chart);
  EXPECT_GT(chart->geometry().left(), dlg->frameGeometry().right());
  EXPECT_TRUE(chart->screen()->availableGeometry().contains(chart->geometry()));
  // Laid out in the columns that fit, here two: 'b' is the second cell.
  EXPECT_EQ(chart->Columns(), 2);
  // The first cell's square, drawn: its grey outline at its left edge.
  Settle();
  const QImage shown = chart->screen()->grabWindow(chart->winId()).toImage();
  const QPoint edge = chart->ScrollArea()->widget()->mapTo(chart, QPoint(38, 232));
  EXPECT_LT(shown.pixelColor(edge).lightness(), 200);
  EXPECT_EQ(shown.pixelColor(edge - QPoint(8, 0)), QColor(Qt::white));

  Stroke({kTopLeft, kBottomLeft});  // i
  EXPECT_EQ(sink.Text(), "i");
  ASSERT_TRUE(dlg->OnCommand(cmd::kGestureChart));
  EXPECT_EQ(dlg->ChartWindow(), chart);  // the same window, raised
  // Practice then opens beside both, not over the chart's rows.
  ASSERT_TRUE(dlg->OnCommand(cmd::kPractice));
  ASSERT_NE(dlg->PracticeWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg->PracticeWindow()));
  const QRect practiceFrame = dlg->PracticeWindow()->frameGeometry();
  EXPECT_FALSE(practiceFrame.intersects(chart->frameGeometry())) << practiceFrame.x();
  EXPECT_FALSE(practiceFrame.intersects(dlg->frameGeometry())) << practiceFrame.x();
  EXPECT_TRUE(chart->screen()->availableGeometry().contains(practiceFrame));
  dlg->PracticeWindow()->close();

  // Mode > Extended Characters: the chart open is of the table in use.
  const int before = chart->ScrollArea()->widget()->height();
  ASSERT_TRUE(dlg->OnCommand(cmd::kExtendedTable));
  EXPECT_EQ(&chart->Table(), &Alphabet::Extended());
  EXPECT_EQ(chart->ScrollArea()->widget()->height(), ChartSizeFor(2, Alphabet::Extended()).height);
  EXPECT_GT(chart->ScrollArea()->widget()->height(), before);
  ASSERT_TRUE(dlg->OnCommand(cmd::kExtendedTable));
  EXPECT_EQ(&chart->Table(), &Alphabet::Default());
  EXPECT_EQ(chart->ScrollArea()->widget()->height(), before);
}

TEST_F(Learning, PracticeTakesWhatIsWrittenWhileOpenAndGivesItBackWhenClosed) {
  TestDir temp("tavrel-practice-window");
  practice.savePath = (temp.path / "session.csv").string();
  practice.seed = 7;
  OpenAndAcquire();
  ASSERT_TRUE(dlg->OnCommand(cmd::kPractice));
  CPracticeWindow* window = dlg->PracticeWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ExpectNeverFocused(window);
  EXPECT_GT(window->geometry().left(), dlg->frameGeometry().right());
  EXPECT_EQ(window->PhraseLabel()->text().toStdString(), "this mission statement is baloney");
  // Saved at once, so a file that cannot be written shows at the start.
  EXPECT_EQ(TestDir::Read(practice.savePath).substr(0, 8), "session,");

  Stroke({kTopLeft, kBottomLeft});  // i
  Stroke({kTopRight, kTopLeft});    // backspace
  Stroke({kTopRight, kBottomRight});  // 1
  EXPECT_EQ(sink.Text(), "") << "nothing reaches the application while practice is open";
  EXPECT_EQ(window->Session().Typed(), "1");
  EXPECT_TRUE(window->Field()->text().startsWith("1"));

  Stroke({kTopRight, kBottomLeft});  // line feed: the next phrase
  ASSERT_EQ(window->Session().Results().size(), 1u);
  EXPECT_EQ(window->Session().Results()[0].backspaces, 1u);
  EXPECT_EQ(window->PhraseLabel()->text().toStdString(), "fine but only in moderation");
  EXPECT_TRUE(window->LastLabel()->text().contains("1 corrected error"));
  EXPECT_TRUE(window->SessionLabel()->text().startsWith("Session: 1 phrase: "));
  const std::string saved = TestDir::Read(practice.savePath);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2);
  // Next Phrase skips a phrase with nothing written.
  QTest::mouseClick(window->NextButton(), Qt::LeftButton);
  EXPECT_EQ(window->PhraseLabel()->text().toStdString(), "acutely aware of her good looks");
  EXPECT_EQ(window->Session().Results().size(), 1u);

  // Saved already, so closing asks nothing, and the keys go back.
  window->close();
  ASSERT_TRUE(WaitFor([&] { return dlg->PracticeWindow() == nullptr; }));
  Stroke({kTopLeft, kBottomLeft});
  EXPECT_EQ(sink.Text(), "i");
}

TEST_F(Learning, ClosingPracticeWithAnUnsavedSessionAsks) {
  OpenAndAcquire();
  ASSERT_TRUE(dlg->OnCommand(cmd::kPractice));
  CPracticeWindow* window = dlg->PracticeWindow();
  Stroke({kTopLeft, kBottomLeft});
  Stroke({kTopRight, kBottomLeft});
  ASSERT_EQ(window->Session().Results().size(), 1u);

  // Cancel keeps it open, still taking the keys; No closes it.
  WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  QTest::mouseClick(window->findChildren<QPushButton*>().last(), Qt::LeftButton);  // Close
  Settle();
  ASSERT_EQ(dlg->PracticeWindow(), window);
  EXPECT_TRUE(window->isVisible());
  Stroke({kTopLeft, kBottomLeft});
  EXPECT_EQ(window->Session().Typed(), "i");
  EXPECT_EQ(sink.Text(), "");

  WhenModal<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->text().toStdString(), "Save the summary of this practice session?");
    box->button(QMessageBox::No)->click();
  });
  window->close();
  ASSERT_TRUE(WaitFor([&] { return dlg->PracticeWindow() == nullptr; }));
  Stroke({kTopLeft, kBottomLeft});
  EXPECT_EQ(sink.Text(), "i");
}

}  // namespace
}  // namespace tavrel
