// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu, its accelerators and the boxes it opens, driven through Qt as
// a person would: popups opened and items clicked or chosen by their
// access keys, keys typed into the boxes, buttons clicked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "tavrel_version.h"
#include "control/commands.h"
#include "control/square_file.h"
#include "tests/fakes/test_dir.h"
#include "tests/ui/window_fixture.h"
#include "learning/chart.h"
#include "ui/chart_window.h"
#include "ui/wait_dlg.h"
#include "ui/qt_prompts.h"
#include "ui/about_box.h"
#include "ui/look.h"
#include "ui/num_dlg.h"

namespace tavrel {
namespace {

using namespace tavrel::testing;  // NOLINT: the fixture and its helpers

class Menus : public Window {
 protected:
  QMenu* Popup(int index) { return dlg->MenuBar()->actions().at(index)->menu(); }
  // Opens a popup as a click on its title does; its update handlers run.
  QMenu* OpenPopup(int index) {
    dlg->MenuBar()->setActiveAction(dlg->MenuBar()->actions().at(index));
    QMenu* popup = Popup(index);
    EXPECT_TRUE(WaitFor([&] { return popup->isVisible(); }));
    return popup;
  }
  void ClosePopups() {
    for (int i = 0; i < 5; ++i) Popup(i)->hide();
    Settle(30);
  }
  // The items marked in a popup, as it shows them once open.
  std::vector<int> Marked(int index) {
    QMenu* popup = OpenPopup(index);
    std::vector<int> marked;
    for (QAction* a : popup->actions()) {
      if (a->isChecked()) marked.push_back(a->data().toInt());
    }
    ClosePopups();
    return marked;
  }
  void Ctrl(QWidget* to, Qt::Key key) { QTest::keyClick(to, key, Qt::ControlModifier); }
  // Clicks an item as a hand does: the pointer onto the title, the popup
  // opened, the pointer down to the item, the click. Qt 6.8 takes a press for
  // one that closes the popup unless it saw the pointer come to the item from
  // where it knew it to be when the popup opened.
  void ClickItem(int index, QAction* item) {
    QMenuBar* bar = dlg->MenuBar();
    QAction* title = bar->actions().at(index);
    QTest::mouseMove(bar, bar->actionGeometry(title).center());
    ASSERT_TRUE(WaitFor([&] { return bar->activeAction() == title; }));
    QMenu* popup = OpenPopup(index);
    const QPoint at = popup->actionGeometry(item).center();
    QTest::mouseMove(popup, at);
    ASSERT_TRUE(WaitFor([&] { return popup->activeAction() == item; }));
    QTest::mouseClick(popup, Qt::LeftButton, {}, at);
  }
  // Types a path into a file dialog and accepts it. Not selectFile(): it
  // leaves the field alone once the dialog has the keyboard, and the window
  // manager may give it that before the script runs.
  static void TypeAndAccept(QFileDialog* d, const std::string& path) {
    d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(d)->accept();
  }
};

TEST_F(Menus, TheMenuIsBuiltFromTheTableAndStartsWithTextAndMediumMarked) {
  Open();
  std::vector<std::string> lines;
  for (QAction* top : dlg->MenuBar()->actions()) {
    lines.push_back("popup " + top->text().toStdString());
    for (QAction* a : top->menu()->actions()) {
      // An item gives its text, a space and its command number; a separator gives a dash alone,
      // the same form as the expected lines below.
      lines.push_back(a->isSeparator() ? "-" : a->text().toStdString() + " " +
                                                   std::to_string(a->data().toInt()));
    }
  }
  std::vector<std::string> expected;
  for (const MenuRow& row : MenuTable()) {
    // A row that names a popup also carries that popup's first item, so it adds two lines. Command
    // 0 stands for a separator.
    if (row.popup) expected.push_back(std::string("popup ") + row.popup);
    expected.push_back(row.command == 0 ? "-" : ItemText(row) + " " + std::to_string(row.command));
  }
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Marked(1), (std::vector<int>{cmd::kModeText}));
  EXPECT_EQ(Marked(2), (std::vector<int>{cmd::kDwellMedium}));
  // The part after the tab is the custom value, 300 until one has been accepted. Choose Number
  // opens with the same value.
  EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "&Custom...\t300");
  EXPECT_TRUE(dlg->Item(cmd::kDefineSquare)->isEnabled());
}

// Unchecked, the item writes nothing; checked, every change is in the file
// at once; unchecked again, the file is gone.
TEST_F(Menus, RememberSettingsKeepsEachChangeWhileCheckedAndDeletesTheFileWhenNot) {
  testing::TestDir temp("tavrel-remember");
  const std::string path = (temp.path / "tavrel" / "settings").string();
  SettingsKeeper keeper(path, std::nullopt);
  settings = &keeper;
  Open();
  QAction* remember = dlg->Item(cmd::kRememberSettings);
  ASSERT_NE(remember, nullptr);
  EXPECT_TRUE(remember->isEnabled());
  EXPECT_FALSE(remember->isChecked());
  dlg->OnCommand(cmd::kDwellLong);
  EXPECT_FALSE(std::filesystem::exists(path));

  dlg->OnCommand(cmd::kRememberSettings);
  EXPECT_TRUE(remember->isChecked());
  StoredSettings s;
  std::string error;
  ASSERT_TRUE(LoadSettingsFile(path, s, error)) << error;
  EXPECT_EQ(s.dwellMs, 210);
  ASSERT_TRUE(s.square.has_value());
  EXPECT_EQ(s.square->rect, (Rect{15, 15, 315, 315}));
  dlg->OnCommand(cmd::kSize150);
  dlg->OnCommand(cmd::kHighContrast);
  dlg->OnCommand(cmd::kAlwaysOnTop);
  dlg->OnCommand(cmd::kModeMouse);
  ASSERT_TRUE(LoadSettingsFile(path, s, error)) << error;
  EXPECT_EQ(s.sizePercent, 150);
  EXPECT_TRUE(s.highContrast);
  EXPECT_FALSE(s.onTop);
  EXPECT_TRUE(s.mouseMode);

  dlg->OnCommand(cmd::kRememberSettings);
  EXPECT_FALSE(remember->isChecked());
  EXPECT_FALSE(std::filesystem::exists(path));
  dlg->OnCommand(cmd::kModeText);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// What the file brought is what the window shows, marks included.
TEST_F(Menus, AWindowStartedFromRememberedSettingsShowsThem) {
  testing::TestDir temp("tavrel-remembered");
  StoredSettings s;
  s.dwellMs = 60;
  s.customDwellMs = 750;
  s.onTop = false;
  s.square = SquareFileValues{{40, 30, 290, 300}, {0.3f, 0.3f}, {0.4f, 0.4f}};
  const std::string path = (temp.path / "settings").string();
  std::string error;
  ASSERT_TRUE(SaveSettingsFile(path, s, error));
  SettingsKeeper keeper(path, s);
  settings = &keeper;
  Open({}, [&s](CEntryDlg::Parts& parts) {
    parts.dwellMs = s.dwellMs;
    parts.customDwellMs = s.customDwellMs;
    parts.onTop = s.onTop;
    parts.square = s.square;
  });
  EXPECT_TRUE(dlg->Item(cmd::kRememberSettings)->isChecked());
  EXPECT_TRUE(dlg->Item(cmd::kDwellVeryShort)->isChecked());
  EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "Custom...\t750");
  EXPECT_FALSE(dlg->Item(cmd::kAlwaysOnTop)->isChecked());
  EXPECT_FALSE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
  Rect r;
  C().Square().GetSquareRect(r);
  EXPECT_EQ(r, s.square->rect);
  // Starting wrote nothing.
  EXPECT_EQ(testing::TestDir::Read(path), FormatSettings(s));
}

// Every setting command, by a click on its item or by its access key, and
// the marks the popups show after it.
TEST_F(Menus, ItemsAndAccessKeysSetTheModeAndTheDwellAndTheMarksFollow) {
  Open();
  const struct {
    int popup;
    Qt::Key accessKey;  // 0: a click on the item
    int command;
    bool mouse;
    std::int32_t dwell;
  } rows[] = {
      {1, Qt::Key(0), cmd::kModeMouse, true, 160},  {1, Qt::Key_T, cmd::kModeText, false, 160},
      {1, Qt::Key_M, cmd::kModeMouse, true, 160},   {2, Qt::Key_O, cmd::kDwellVeryLong, true, 260},
      {2, Qt::Key(0), cmd::kDwellLong, true, 210},  {2, Qt::Key_S, cmd::kDwellShort, true, 110},
      {2, Qt::Key_H, cmd::kDwellVeryShort, true, 60}, {2, Qt::Key_W, cmd::kDwellSwitch, true, 0},
      {2, Qt::Key_M, cmd::kDwellMedium, true, 160},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.command);
    if (r.accessKey) {
      QTest::keyClick(OpenPopup(r.popup), r.accessKey);
    } else {
      ClickItem(r.popup, dlg->Item(r.command));
    }
    Settle(30);
    EXPECT_EQ(C().IsMouseMode(), r.mouse);
    EXPECT_EQ(C().DwellTime(), r.dwell);
    EXPECT_EQ(Marked(1), (std::vector<int>{r.mouse ? cmd::kModeMouse : cmd::kModeText}));
    EXPECT_EQ(Marked(2), (std::vector<int>{r.command == cmd::kModeMouse || r.command == cmd::kModeText
                                               ? cmd::kDwellMedium
                                               : r.command}));
    // Only Define Square follows the mode.
    OpenPopup(0);
    EXPECT_EQ(dlg->Item(cmd::kDefineSquare)->isEnabled(), !r.mouse);
    EXPECT_TRUE(dlg->Item(cmd::kFileOpen)->isEnabled());
    EXPECT_TRUE(dlg->Item(cmd::kFileSaveAs)->isEnabled());
    ClosePopups();
  }
}

TEST_F(Menus, DefineSquareDoesNothingInMouseModeFromTheMenuOrCtrlD) {
  Open();
  ASSERT_TRUE(dlg->OnCommand(cmd::kModeMouse));
  // False means that the command was refused; the mode command just above returned true.
  EXPECT_FALSE(dlg->OnCommand(cmd::kDefineSquare));
  Ctrl(dlg.get(), Qt::Key_D);
  Settle(100);
  EXPECT_FALSE(C().IsTracing());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // In text mode Ctrl+D asks the question.
  Ctrl(dlg.get(), Qt::Key_T);
  EXPECT_FALSE(C().IsMouseMode());
  bool asked = false;
  // Queued before the key is sent, because the key click does not return until the box has been
  // answered. That is also why the flag can be read straight after it.
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    asked = box->windowTitle() == "Trace Square";
    box->button(QMessageBox::Cancel)->click();
  });
  Ctrl(dlg.get(), Qt::Key_D);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(C().IsTracing());
}

// The accelerators reach the window whatever of ours has the keyboard.
TEST_F(Menus, AcceleratorsWorkWhileAMenuOrAnyBoxOfOursHasTheKeyboard) {
  OpenAndAcquire();
  // Goes to mouse mode and back, so it ends in text mode. The Define Square box below depends on
  // that, as the command is refused in mouse mode.
  const auto toggle = [&](QWidget* keys) {
    Ctrl(keys, Qt::Key_M);
    EXPECT_TRUE(C().IsMouseMode());
    Ctrl(keys, Qt::Key_T);
    EXPECT_FALSE(C().IsMouseMode());
  };
  SCOPED_TRACE("the window");
  toggle(dlg.get());
  {
    SCOPED_TRACE("an open menu");
    toggle(OpenPopup(2));
    ClosePopups();
  }
  // The first argument is a null pointer used only for its type, from which the lambda works out
  // which kind of box to wait for.
  const auto insideBox = [&](auto* kind, int command) {
    using Box = std::remove_pointer_t<decltype(kind)>;
    bool ran = false;
    WhenModal<Box>([&](Box* box) {
      // Keys go to the widget that has the focus, as they would from a keyboard, or to the box
      // itself if none has it.
      QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      toggle(keys);
      ran = true;
      box->reject();
    });
    dlg->OnCommand(command);
    // Shows at once that a command opened no box, without waiting for WhenModal to run out of
    // tries.
    EXPECT_TRUE(ran) << command;
  };
  insideBox(static_cast<QMessageBox*>(nullptr), cmd::kDefineSquare);
  insideBox(static_cast<QDialog*>(nullptr), cmd::kAbout);
  insideBox(static_cast<CNumDlg*>(nullptr), cmd::kDwellCustom);
  insideBox(static_cast<QFileDialog*>(nullptr), cmd::kFileOpen);
  insideBox(static_cast<QFileDialog*>(nullptr), cmd::kFileSaveAs);
  EXPECT_EQ(C().DwellTime(), 160);
}

TEST_F(Menus, ChooseNumberChecksItsTextAndKeepsTheLastCustomValueInTheItem) {
  Open();
  // Each row: the text, and the message that OK gives for it ("" closes).
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"", "Please enter a positive integer."},
      {"abc", "Please enter a positive integer."},
      {"0", "Please enter an integer between 1 and 2000."},
      {"2001", "Please enter an integer between 1 and 2000."},
      {"-5", "Please enter an integer between 1 and 2000."},
      {"4294967297", "Please enter an integer between 1 and 2000."},
      {" 500", ""},
  };
  bool done = false;
  WhenModal<CNumDlg>([&](CNumDlg* box) {
    EXPECT_EQ(box->windowTitle(), "Choose Number");
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(QFontInfo(box->Edit()->font()).fixedPitch());
    EXPECT_EQ(box->Edit()->font().pointSize(), 12);
    EXPECT_LE((box->geometry().center() - dlg->geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(box->Edit()->text(), "300");
    EXPECT_TRUE(ButtonOf(box, "OK")->isDefault());
    // 4294967297 is 2^32 + 1, so a parse cut to 32 bits would read 1 and accept it; the row
    // expects the range message. The row with 500 must stay last, because it closes the box.
    for (const auto& r : rows) {
      SCOPED_TRACE(r.text);
      box->Edit()->setText(r.text);  // as pasted: typing takes digits only
      std::string said;
      // A handler is queued only where a message is expected; otherwise it would keep looking for
      // one and finally report a failure.
      if (*r.message) {
        WhenModal<QMessageBox>([&](QMessageBox* m) {
          said = m->text().toStdString();
          EXPECT_EQ(m->icon(), QMessageBox::Warning);
          EXPECT_EQ(m->windowTitle(), QCoreApplication::applicationName());
          m->button(QMessageBox::Ok)->click();
        });
      }
      // If a message comes up, this click returns after it is dismissed, so the text is already
      // filled in. For the accepted row it stays empty, which matches the empty message.
      QTest::mouseClick(ButtonOf(box, "OK"), Qt::LeftButton);
      EXPECT_EQ(said, r.message);
      if (*r.message) {
        EXPECT_TRUE(box->isVisible());
        // After a refusal the whole text is selected in the focused field, so that typing replaces
        // it.
        EXPECT_EQ(box->focusWidget(), box->Edit());
        EXPECT_EQ(box->Edit()->selectedText(), QString(r.text));
      }
    }
    done = true;
  });
  ASSERT_TRUE(dlg->OnCommand(cmd::kDwellCustom));
  ASSERT_TRUE(done);
  EXPECT_EQ(C().DwellTime(), 500);
  EXPECT_EQ(Marked(2), (std::vector<int>{cmd::kDwellCustom}));
  EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "Custom...\t500");

  // Cancel, Esc and the close button change nothing; the box opens with 500.
  const std::function<void(CNumDlg*)> leave[] = {
      [](CNumDlg* b) { QTest::mouseClick(ButtonOf(b, "Cancel"), Qt::LeftButton); },
      [](CNumDlg* b) { QTest::keyClick(b->Edit(), Qt::Key_Escape); },
      [](CNumDlg* b) { b->close(); },
  };
  for (const auto& how : leave) {
    QString shown;
    WhenModal<CNumDlg>([&](CNumDlg* b) {
      shown = b->Edit()->text();
      // 77 is within the range, so if any of these ways out accepted the box, the dwell time would
      // change from 500.
      b->Edit()->setText("77");
      how(b);
    });
    dlg->OnCommand(cmd::kDwellCustom);
    EXPECT_EQ(shown, "500");
    EXPECT_EQ(C().DwellTime(), 500);
    EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "Custom...\t500");
  }

  // 160 marks Medium, not Custom; a preset then keeps the Custom text, and
  // the next box opens with the last custom value. Typing takes digits only.
  WhenModal<CNumDlg>([&](CNumDlg* b) {
    b->Edit()->selectAll();
    // The x, the minus sign and the space are dropped, which leaves 160.
    QTest::keyClicks(b->Edit(), "1x6-0 ");
    EXPECT_EQ(b->Edit()->text(), "160");
    QTest::keyClick(b->Edit(), Qt::Key_Return);
  });
  dlg->OnCommand(cmd::kDwellCustom);
  EXPECT_EQ(C().DwellTime(), 160);
  EXPECT_EQ(Marked(2), (std::vector<int>{cmd::kDwellMedium}));
  EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "Custom...\t160");
  dlg->OnCommand(cmd::kDwellLong);
  EXPECT_EQ(dlg->Item(cmd::kDwellCustom)->text(), "Custom...\t160");
  QString shown;
  WhenModal<CNumDlg>([&](CNumDlg* b) {
    shown = b->Edit()->text();
    b->reject();
  });
  dlg->OnCommand(cmd::kDwellCustom);
  EXPECT_EQ(shown, "160");
  EXPECT_EQ(C().DwellTime(), 210);
}

TEST_F(Menus, UpDownStepsWithinOneToTwoThousandAndStopsAtBothEnds) {
  Open();
  WhenModal<CNumDlg>([&](CNumDlg* b) {
    const struct {
      const char* start;
      QToolButton* button;
      Qt::Key key;
      int times;
      const char* end;
    } rows[] = {{"1998", b->Up(), Qt::Key(0), 5, "2000"},
                {"3", b->Down(), Qt::Key(0), 5, "1"},
                {"1500", nullptr, Qt::Key_Up, 2, "1502"},
                {"1500", nullptr, Qt::Key_Down, 1, "1499"},
                {"junk", b->Up(), Qt::Key(0), 1, "1500"}};  // from the last position, 1499
    // Each step is 1 and stops at the ends: 1998 goes to 1999, then 2000, and stays there; 3 goes
    // to 2, then 1. The junk row has to follow the one that ends at 1499.
    for (const auto& r : rows) {
      b->Edit()->setText(r.start);
      for (int i = 0; i < r.times; ++i) {
        if (r.button) {
          QTest::mouseClick(r.button, Qt::LeftButton);
        } else {
          QTest::keyClick(b->Edit(), r.key);
        }
      }
      EXPECT_EQ(b->Edit()->text(), r.end) << r.start;
    }
    b->Edit()->setText("1999");
    QTest::mouseClick(b->Up(), Qt::LeftButton);
    b->accept();
  });
  dlg->OnCommand(cmd::kDwellCustom);
  EXPECT_EQ(C().DwellTime(), 2000);  // no thousands separator got in the way
}

TEST_F(Menus, AboutIsModalCentredOverTheWindowAndStrokesGoOnWhileItIsOpen) {
  OpenAndAcquire();
  bool seen = false;
  WhenModal<QDialog>([&](QDialog* box) {
    EXPECT_EQ(box->windowTitle(), "About Rondel Tavrel");
    EXPECT_TRUE(box->isModal());
    EXPECT_LE((box->geometry().center() - dlg->geometry().center()).manhattanLength(), 2);
    QStringList texts;
    bool icon = false;
    for (const QLabel* l : box->findChildren<QLabel*>()) {
      texts << l->text();
      icon = icon || !l->pixmap().isNull();
    }
    EXPECT_TRUE(icon);
    EXPECT_TRUE(texts.contains(TAVREL_ABOUT_NAME)) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Free software: GNU GPL 3 or later.")) << texts.join("|").toStdString();
    // A quick flick to the right types a space meanwhile.
    Stick(kRightBand);
    ASSERT_TRUE(WaitFor([&] { return C().SpacePending(); }));
    Stick(kRest);
    ASSERT_TRUE(WaitFor([&] { return sink.Text() == " "; }));
    seen = true;
    QTest::mouseClick(ButtonOf(box, "OK"), Qt::LeftButton);
  });
  ASSERT_TRUE(dlg->OnCommand(cmd::kAbout));
  EXPECT_TRUE(seen);
}

TEST_F(Menus, OpenAndSaveAsGoThroughTheFileDialogs) {
  Open();
  const TestDir temp("tavrel-menus");
  const std::string base = (temp.path / "fitted").string();
  const std::string saved = base + ".txt";  // the default extension is added
  const auto choose = [&](const std::string& path, bool checkDialog) {
    WhenModal<QFileDialog>([=](QFileDialog* d) {
      if (checkDialog) {
        EXPECT_EQ(d->nameFilters(), QStringList{"Square Files (*.txt)"});
        EXPECT_EQ(d->defaultSuffix(), "txt");
        EXPECT_EQ(d->findChild<QLineEdit*>("fileNameEdit")->text(), "square.txt");
      }
      TypeAndAccept(d, path);
    });
  };
  choose(base, true);
  ASSERT_TRUE(dlg->OnCommand(cmd::kFileSaveAs));
  SquareFileValues defaults{{15, 15, 315, 315}, CSquare::kDefaultEntryRatio, CSquare::kDefaultArmedRatio};
  EXPECT_EQ(TestDir::Read(saved), FormatSquareFile(defaults));

  // Over an existing file: asked first; No shows the dialog again, Yes writes.
  temp.Write("fitted.txt", "old");
  std::vector<std::string> asked;
  const auto answer = [&asked](QMessageBox::StandardButton button, std::function<void()> then) {
    WhenModal<QMessageBox>([&asked, button, then](QMessageBox* m) {
      asked.push_back(m->text().toStdString());
      if (then) then();
      // A box without the button is not the one expected: a failure, not a crash.
      if (QAbstractButton* b = m->button(button)) {
        b->click();
      } else {
        ADD_FAILURE() << "not the box expected: " << asked.back();
        m->reject();
      }
    });
  };
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    answer(QMessageBox::No, [&] {
      WhenModal<QFileDialog>([&](QFileDialog* again) {
        answer(QMessageBox::Yes, nullptr);
        TypeAndAccept(again, saved);
      });
    });
    TypeAndAccept(d, saved);
  });
  ASSERT_TRUE(dlg->OnCommand(cmd::kFileSaveAs));
  EXPECT_EQ(asked, (std::vector<std::string>(2, "fitted.txt already exists.\nDo you want to replace it?")));
  EXPECT_EQ(TestDir::Read(saved), FormatSquareFile(defaults));

  // A read-only target is refused and the dialog comes back; Cancel then.
  const std::string locked = temp.Write("locked.txt", "keep");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  asked.clear();
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    answer(QMessageBox::Ok, [&] {
      WhenModal<QFileDialog>([](QFileDialog* again) { again->reject(); });
    });
    TypeAndAccept(d, locked);
  });
  ASSERT_TRUE(dlg->OnCommand(cmd::kFileSaveAs));
  ASSERT_EQ(asked.size(), 1u);
  const std::string refused = asked[0];
  EXPECT_EQ(refused, "locked.txt\nThis file is read-only. Choose another name.");
  EXPECT_EQ(TestDir::Read(locked), "keep");

  // Open moves the square; a file it refuses changes nothing and says why.
  SquareFileValues moved = defaults;
  moved.rect = {40, 50, 290, 300};
  std::string error;
  ASSERT_TRUE(SaveSquareFile((temp.path / "moved.txt").string(), moved, error)) << error;
  choose((temp.path / "moved.txt").string(), true);
  ASSERT_TRUE(dlg->OnCommand(cmd::kFileOpen));
  Rect r;
  C().Square().GetSquareRect(r);
  EXPECT_EQ(r, moved.rect);

  const std::string bad = temp.Write("bad.txt", "1 2 3\n");
  std::string said;
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    WhenModal<QMessageBox>([&](QMessageBox* m) {
      said = m->text().toStdString();
      m->button(QMessageBox::Ok)->click();
    });
    TypeAndAccept(d, bad);
  });
  ASSERT_TRUE(dlg->OnCommand(cmd::kFileOpen));
  EXPECT_NE(said.find(bad), std::string::npos) << said;
  C().Square().GetSquareRect(r);
  EXPECT_EQ(r, moved.rect);
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

using namespace tavrel::testing;  // NOLINT: the fixture and its helpers

// The height of each box of ours as it opens, at the look's size.
struct BoxHeights {
  int menuBar = 0, popup = 0, wait = 0, number = 0, about = 0, question = 0, message = 0;
};

class Looks : public Window {
 protected:
  void TearDown() override {
    SetLook(100, false);
    Window::TearDown();
  }
  // The height of the next modal box, which the call `open` shows.
  static int ModalHeight(const std::function<void()>& open) {
    int height = 0;
    WhenModal<QDialog>([&height](QDialog* box) {
      height = box->frameGeometry().height() > box->height() ? box->height() : box->height();
      box->reject();
    });
    open();
    return height;
  }
  BoxHeights Measure() {
    BoxHeights h;
    h.menuBar = dlg->MenuBar()->sizeHint().height();
    h.popup = dlg->MenuBar()->actions().at(0)->menu()->sizeHint().height();
    CWaitDlg wait(dlg.get());
    wait.Show(dlg.get(), CEntryDlg::kWaitText);
    h.wait = wait.height();
    h.number = ModalHeight([this] {
      CNumDlg box(dlg.get());
      box.m_number = 160;
      box.exec();
    });
    h.about = ModalHeight([this] { RunAboutBox(dlg.get()); });
    QtPrompts prompts(dlg.get());
    h.question = ModalHeight([&prompts] { prompts.AskYesNoCancel("Trace Square", CEntryController::kTraceText); });
    h.message = ModalHeight([&prompts] { prompts.ShowError("cannot open the square file x: gone"); });
    return h;
  }
};

// At 300 % every window of ours is at least 2.5 times its height at 100 %,
// the menus too; the View menu takes them there.
TEST_F(Looks, AtThreeHundredPercentEveryBoxOfOursIsTwoAndAHalfTimesAsTall) {
  OpenAndAcquire();
  const BoxHeights at100 = Measure();
  // As View > 300 % dresses them, on a screen where that size fits.
  SetLook(300, false);
  Dress(*dlg);
  const BoxHeights at300 = Measure();
  const struct {
    const char* name;
    int BoxHeights::*height;
  } boxes[] = {{"menu bar", &BoxHeights::menuBar}, {"File menu", &BoxHeights::popup},
               {"wait box", &BoxHeights::wait},    {"Choose Number", &BoxHeights::number},
               {"About", &BoxHeights::about},      {"Trace Square", &BoxHeights::question},
               {"a message", &BoxHeights::message}};
  for (const auto& box : boxes) {
    EXPECT_GE(at300.*box.height * 10, at100.*box.height * 25)
        << box.name << ": " << at100.*box.height << " then " << at300.*box.height;
  }
  // The menu follows View itself: 200 % fits this screen.
  SetLook(100, false);
  dlg->OnCommand(cmd::kSize200);
  EXPECT_EQ(LookPercent(), 200);
  EXPECT_GE(dlg->MenuBar()->sizeHint().height() * 10, at100.menuBar * 18);
  dlg->OnCommand(cmd::kHighContrast);
  EXPECT_TRUE(LookHighContrast());
  EXPECT_EQ(dlg->MenuBar()->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(dlg->MenuBar()->actions().at(0)->menu()->palette().color(QPalette::WindowText),
            QColor(Qt::white));
}

// Each label and button of `box` whose text does not fit it, as "text".
std::vector<std::string> Unfitting(const QWidget& box) {
  std::vector<std::string> out;
  for (const QLabel* l : box.findChildren<QLabel*>()) {
    if (l->text().isEmpty() || !l->isVisibleTo(&box)) continue;
    const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                    : l->sizeHint().width() <= l->width() + 1 && l->sizeHint().height() <= l->height() + 1;
    if (!fits) out.push_back(l->text().toStdString());
  }
  for (const QAbstractButton* b : box.findChildren<QAbstractButton*>()) {
    // The text itself, with a little room: a button's own hint has a
    // minimum width of the style's.
    if (!b->text().isEmpty() && b->isVisibleTo(&box) &&
        b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8 > b->width()) {
      out.push_back(b->text().toStdString());
    }
  }
  return out;
}

// In every language, at 100 % and at 300 %, every text of our boxes and
// of the menu fits where it is shown; Mode > Language switches the menu.
TEST_F(Looks, EveryTextFitsItsBoxInEveryLanguage) {
  OpenAndAcquire();
  for (const LanguageInfo& info : kLanguages) {
    ASSERT_TRUE(dlg->OnCommand(LanguageCommand(info.language))) << info.code;
    ASSERT_EQ(CurrentLanguage(), info.language);
    EXPECT_EQ(dlg->MenuBar()->actions().at(0)->text().toStdString(), Tr("Menu", "&File"));
    for (const int percent : {100, 300}) {
      SetLook(percent, false);
      Dress(*dlg);
      const std::string at = std::string(info.code) + " " + std::to_string(percent) + " %: ";
      const auto modal = [&](const char* name, const std::function<void()>& open) {
        WhenModal<QDialog>([&](QDialog* box) {
          for (const std::string& t : Unfitting(*box)) ADD_FAILURE() << at << name << ": '" << t << "' does not fit";
          box->reject();
        });
        open();
      };
      CWaitDlg wait(dlg.get());
      wait.Show(dlg.get(), Tr("Window", CEntryDlg::kWaitText).c_str());
      for (const std::string& t : Unfitting(wait)) ADD_FAILURE() << at << "wait box: '" << t << "' does not fit";
      modal("Choose Number", [this] {
        CNumDlg box(dlg.get());
        box.m_number = 160;
        box.exec();
      });
      modal("About", [this] { RunAboutBox(dlg.get()); });
      QtPrompts prompts(dlg.get());
      modal("Trace Square", [&prompts] {
        prompts.AskYesNoCancel(Tr("Boxes", CEntryController::kTraceCaption), Tr("Boxes", CEntryController::kTraceText));
      });
      ASSERT_TRUE(dlg->OnCommand(cmd::kPractice));
      ASSERT_NE(dlg->PracticeWindow(), nullptr);
      for (const std::string& t : Unfitting(*dlg->PracticeWindow())) {
        ADD_FAILURE() << at << "practice: '" << t << "' does not fit";
      }
      dlg->PracticeWindow()->close();
      QApplication::processEvents();
    }
  }
  ASSERT_TRUE(dlg->OnCommand(LanguageCommand(Language::English)));
}

// The gesture chart is drawn at the View size too, in the columns that
// then fit its window.
TEST_F(Looks, TheGestureChartFollowsTheViewSize) {
  OpenAndAcquire();
  ASSERT_TRUE(dlg->OnCommand(cmd::kGestureChart));
  CChartWindow* chart = dlg->ChartWindow();
  ASSERT_NE(chart, nullptr);
  const QWidget* view = chart->ScrollArea()->widget();
  EXPECT_EQ(view->height(), ChartSizeFor(chart->Columns(), chart->Table()).height);
  dlg->OnCommand(cmd::kSize200);
  ASSERT_EQ(LookPercent(), 200);
  const ChartSize at100 = ChartSizeFor(chart->Columns(), chart->Table());
  EXPECT_EQ(view->width(), 2 * at100.width);
  EXPECT_EQ(view->height(), 2 * at100.height);
  dlg->OnCommand(cmd::kSize100);
  EXPECT_EQ(view->height(), ChartSizeFor(chart->Columns(), chart->Table()).height);
}

}  // namespace
}  // namespace tavrel
