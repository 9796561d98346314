// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "control/commands.h"
#include "control/entry_controller.h"
#include "joystick/joystick.h"
#include "output/key_router.h"
#include "recognition/scaled_canvas.h"
#include "ui/about_box.h"
#include "ui/entry_app.h"
#include "ui/focus_keeper.h"
#include "ui/icons.h"
#include "ui/num_dlg.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "ui/qt_texts.h"
#include "ui/secret_field.h"
#include "ui/square_view.h"
#include "ui/wait_dlg.h"

namespace tavrel {

CEntryDlg* g_entryDlg = nullptr;

CEntryDlg::CEntryDlg(const Parts& parts, QWidget* parent)
    : QDialog(parent, kNoFocusWindowFlags | (parts.onTop ? Qt::WindowStaysOnTopHint : Qt::Widget)),
      m_parts(parts),
      m_menu(new QMenuBar(this)),
      m_prompts(this) {
  m_onTop = parts.onTop;
  m_hIcon = AppIcon();
  m_joystick = std::make_unique<CJoystick>(*m_parts.driver, *m_parts.clock);
  setWindowTitle(kCaption);
  NeverTakeFocus(*this);
  g_entryDlg = this;
}

CEntryDlg::~CEntryDlg() {
  // The poller first: it stops its timer, so no tick can reach a half
  // destroyed window. Then the square, with the controller.
  m_joystick.reset();
  if (m_view) m_view->SetController(nullptr);
  m_square.reset();
  if (auto* app = dynamic_cast<CEntryApp*>(QCoreApplication::instance());
      app && app->m_acceleratorWindow == this) {
    app->m_acceleratorWindow = nullptr;
  }
  if (g_entryDlg == this) g_entryDlg = nullptr;
}

bool CEntryDlg::OnInitDialog() {
  if (auto* app = dynamic_cast<CEntryApp*>(QCoreApplication::instance())) {
    app->m_acceleratorWindow = this;
  }
  setWindowIcon(m_hIcon);
  BuildMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(m_menu);
  m_view = new CSquareView(this);
  m_view->onFirstPaint = m_parts.onFirstPaint;
  m_timerHost.SetStats(m_parts.stats);
  layout->addWidget(m_view);
  // Fixed: the client area stays 330 by 330 below the menu bar.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  m_square = std::make_unique<CEntryController>(*m_view, *m_parts.clock, *m_parts.output,
                                                m_prompts);
  m_view->SetController(m_square.get());
  m_square->TellWindow(*this);
  m_square->SetLostHandler(
      [](void*, bool dropped) {
        if (g_entryDlg) g_entryDlg->OnJoystickLost(dropped);
      },
      nullptr);
  m_square->SetRestNoteHandler(
      [](void*, CEntryController::RestNote note) {
        if (g_entryDlg) g_entryDlg->OnRestNote(note);
      },
      nullptr);
  m_view->onSquareClick = [this] {
    if (m_square->IsMouseMode()) OnCommand(cmd::kModeText);
  };
  // Practice's words are not the person's own.
  m_square->SetLearningPause([this] {
    return QApplication::activeWindow() != nullptr || (m_secretField && m_secretField->Focused()) ||
           (m_parts.router && m_parts.router->KeysTakenBy());
  });
  if (m_parts.learnAtStart) WatchForPasswordFields();
  UseQtTexts(CurrentLanguage());
  m_square->StartWindow(m_parts, *m_joystick,
                        m_parts.timerHost ? *m_parts.timerHost : m_timerHost);
  m_view->SetTranscript(m_parts.transcript);
  m_menuHeight = m_menu->sizeHint().height();
  ApplyLook();
  m_view->FitToAppearance();
  // The remembered Custom value; the item's own text while it is the first.
  QAction* custom = Item(cmd::kDwellCustom);
  if (custom && CustomValueOf(custom->text().toStdString()) != m_parts.customDwellMs) {
    custom->setText(QString::fromStdString(CustomItemText(m_parts.customDwellMs)));
  }
  if (m_parts.settings) m_parts.settings->Start(Stored());
  UpdateAllItems();
  if (!m_parts.startNotice.empty()) {
    const QString notice = QString::fromStdString(m_parts.startNotice);
    QTimer::singleShot(0, this, [this, notice] { ShowDriverError(notice); });
  }

  m_waitDlg = new CWaitDlg(this);
  m_waitDlg->Show(this, Tr("Window", kWaitText).c_str());
  if (m_parts.watchOutput) {
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] { m_parts.watchOutput(); });
    watch->start(1000);
  }
  if (m_parts.practiceAtStart) QTimer::singleShot(0, this, [this] { OnPractice(); });
  return false;
}

void CEntryDlg::showEvent(QShowEvent* event) {
  // Centred on the primary screen when it first shows; where the user puts
  // it later is theirs.
  if (!m_centred) {
    m_centred = true;
    // The manager's frame is not there yet: room for a title bar and a
    // border is kept.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      FitOnScreen(screen->availableGeometry().center(), QMargins(8, 40, 8, 8));
    }
    CentreOnScreen(*this);
    // Both stay on top, and the one mapped last would cover the other: the
    // wait box, shown first, is raised once this window is mapped.
    QTimer::singleShot(0, this, [this] {
      if (m_waitDlg) m_waitDlg->raise();
    });
  }
  QDialog::showEvent(event);
}

int CEntryDlg::DoModal() {
  OnInitDialog();
  show();
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  loop.exec();
  return result();
}

void CEntryDlg::OnJoystickAcquired() {
  m_acquiredOnce = true;
  // The box is a child of this window; deleting it destroys its window.
  delete m_waitDlg.data();
  m_waitDlg = nullptr;
  // kwin hands the keyboard back to the user's window when the box goes,
  // and raises it over ours: the square must stay in sight. Not over a menu
  // of ours that is open: it would cover it while it has the keyboard.
  if (!QApplication::activePopupWidget()) raise();
}

void CEntryDlg::OnJoystickLost(bool gestureDropped) {
  // Out of the tick that failed.
  QTimer::singleShot(0, this, [this, gestureDropped] {
    if (!m_parts.reopen || !m_acquiredOnce) {
      // Nothing to wait for at rest: the box would only hide the one that
      // says what failed.
      delete m_waitDlg.data();
      m_waitDlg = nullptr;
    }
    if (!m_parts.reopen) return;
    m_square->SetUnplugged(true);
    ShowMode();
    if (m_acquiredOnce) {
      if (!m_waitDlg) m_waitDlg = new CWaitDlg(this);
      m_waitDlg->Show(this, LostText(gestureDropped).c_str());
    }
    if (!m_reconnectTimer) {
      m_reconnectTimer = new QTimer(this);
      connect(m_reconnectTimer, &QTimer::timeout, this, &CEntryDlg::TryReconnect);
    }
    m_reconnectTimer->start(kReconnectTimerMs);
    // The system tells when a device comes: no need to wait for the timer.
    if (m_parts.hotplugFd >= 0 && !m_hotplug) {
      m_hotplug = new QSocketNotifier(m_parts.hotplugFd, QSocketNotifier::Read, this);
      connect(m_hotplug, &QSocketNotifier::activated, this, &CEntryDlg::TryReconnect);
    }
    if (m_hotplug) m_hotplug->setEnabled(true);
  });
}

void CEntryDlg::OnRestNote(CEntryController::RestNote note) {
  if (note == CEntryController::RestNote::Moving) {
    if (m_waitDlg) m_waitDlg->Show(this, Tr("Window", kMovingText).c_str());
    return;
  }
  // Out of the tick; the box blocks nothing.
  const QString text = QString::fromStdString(AsSentence(RestNoteText(note)));
  QTimer::singleShot(0, this, [this, text] { ShowDriverError(text + "."); });
}

void CEntryDlg::TryReconnect() {
  if (m_joystick->IsPolling() || !m_parts.reopen()) return;
  m_reconnectTimer->stop();
  if (m_hotplug) m_hotplug->setEnabled(false);
  m_square->SetUnplugged(false);
  ShowMode();
  if (!m_waitDlg) m_waitDlg = new CWaitDlg(this);
  m_waitDlg->Show(this, Tr("Window", kWaitText).c_str());
  m_joystick->Start(m_parts.timerHost ? *m_parts.timerHost : m_timerHost);
}

void CEntryDlg::ShowDriverError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), message,
                              QMessageBox::Ok, this);
  Dress(*box);
  box->setWindowModality(Qt::NonModal);
  box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

void CEntryDlg::BuildMenu() {
  QMenu* popup = nullptr;
  QActionGroup* radios = nullptr;
  for (const MenuRow& row : MenuTable()) {
    if (row.popup) {
      popup = m_menu->addMenu(QString::fromStdString(Tr("Menu", row.popup)));
      radios = nullptr;
      connect(popup, &QMenu::aboutToShow, this, [this, popup] { OnInitMenuPopup(popup); });
    }
    if (row.command == 0) {
      popup->addSeparator();
      continue;
    }
    if (row.command == cmd::kLanguage) {
      // Each language in its own name, whatever the texts' language.
      QMenu* languages = popup->addMenu(QString::fromStdString(Tr("Menu", row.text)));
      languages->menuAction()->setData(row.command);
      auto* group = new QActionGroup(languages);
      for (const LanguageInfo& info : kLanguages) {
        QAction* item = languages->addAction(QString::fromUtf8(info.name));
        const int command = LanguageCommand(info.language);
        item->setData(command);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, command] { OnCommand(command); });
      }
      connect(languages, &QMenu::aboutToShow, this, [this, languages] { OnInitMenuPopup(languages); });
      continue;
    }
    // Qt shows what follows the tab as a column of its own.
    QAction* item = popup->addAction(QString::fromStdString(TranslatedItemText(row)));
    item->setData(row.command);
    ItemState state;
    if (UpdateItem(row.command, Settings{}, state) && row.command != cmd::kDefineSquare) {
      // Marked items show a radio dot, as one of a group, or a check.
      item->setCheckable(true);
      if (!state.check) {
        if (!radios) radios = new QActionGroup(popup);
        radios->addAction(item);
      }
    }
    const int command = row.command;
    connect(item, &QAction::triggered, this, [this, command] { OnCommand(command); });
  }
}

QAction* CEntryDlg::Item(int command) const {
  for (QAction* top : m_menu->actions()) {
    for (QAction* item : top->menu()->actions()) {
      if (item->menu()) {
        for (QAction* inner : item->menu()->actions()) {
          if (inner->data().toInt() == command) return inner;
        }
      } else if (!item->isSeparator() && item->data().toInt() == command) {
        return item;
      }
    }
  }
  return nullptr;
}

void CEntryDlg::OnLanguage(Language language) {
  const QAction* customItem = Item(cmd::kDwellCustom);
  const std::int32_t custom = customItem ? CustomValueOf(customItem->text().toStdString()) : m_parts.customDwellMs;
  if (!m_square->UseLanguage(language)) return;
  UseQtTexts(language);
  // The menu again, in the language now chosen, as the window had it.
  m_menu->clear();
  BuildMenu();
  if (QAction* item = Item(cmd::kDwellCustom)) item->setText(QString::fromStdString(CustomItemText(custom)));
  m_menuHeight = m_menu->sizeHint().height();
  ApplyLook();
}

void CEntryDlg::UpdateItems(const QList<QAction*>& items) {
  if (!m_square) return;
  Settings settings = m_square->MenuSettings();
  settings.onTop = m_onTop;
  settings.canRemember = m_parts.settings && m_parts.settings->Available();
  settings.remember = m_parts.settings && m_parts.settings->Remembering();
  for (QAction* item : items) {
    if (item->isSeparator() || item->menu()) continue;
    ItemState state{item->isEnabled(), item->isChecked()};
    if (!UpdateItem(item->data().toInt(), settings, state)) continue;
    item->setEnabled(state.enabled);
    if (item->isCheckable()) item->setChecked(state.radio);
  }
}

void CEntryDlg::UpdateAllItems() {
  for (QAction* top : m_menu->actions()) {
    UpdateItems(top->menu()->actions());
    for (QAction* item : top->menu()->actions()) {
      if (item->menu()) UpdateItems(item->menu()->actions());
    }
  }
  ShowMode();
  ApplyLook();
  KeepSettings();
}

void CEntryDlg::ApplyLook() {
  if (!m_square) return;
  const Appearance& look = m_square->GetAppearance();
  if (m_dressed && LookPercent() == look.sizePercent && LookHighContrast() == look.highContrast) return;
  m_dressed = true;
  SetLook(look.sizePercent, look.highContrast);
  // The menus, and every window of ours that is open.
  Dress(*this);
  if (m_chart) m_chart->FollowLook();
}

StoredSettings CEntryDlg::Stored() const {
  const QAction* custom = Item(cmd::kDwellCustom);
  return m_square->ToStore(custom ? CustomValueOf(custom->text().toStdString()) : m_parts.customDwellMs,
                           m_onTop, m_parts.table);
}

void CEntryDlg::KeepSettings() {
  std::string error;
  if (m_square && m_parts.settings && !m_parts.settings->Changed(Stored(), error)) {
    ShowDriverError(QString::fromStdString(AsSentence(error)) + ".");
  }
}

void CEntryDlg::OnRememberSettings() {
  std::string error;
  if (!m_parts.settings->SetRemembering(!m_parts.settings->Remembering(), Stored(), error)) {
    ShowDriverError(QString::fromStdString(AsSentence(error)) + ".");
  }
}

void CEntryDlg::ShowMode() {
  if (!m_square) return;
  const QString caption = QString::fromStdString(m_square->Caption());
  if (windowTitle() == caption) return;
  setWindowTitle(caption);
  m_view->update();
}

void CEntryDlg::OnInitMenuPopup(QMenu* popup) { UpdateItems(popup->actions()); }

bool CEntryDlg::OnCommand(int command) {
  QAction* item = Item(command);
  if (!m_square || !item) return false;
  UpdateItems({item});
  if (!item->isEnabled()) return false;
  // The handler of each command of the menu table.
  static constexpr struct {
    int command;
    void (CEntryDlg::*handler)();
  } kHandlers[] = {
      {cmd::kFileOpen, &CEntryDlg::OnFileOpen},   {cmd::kFileSaveAs, &CEntryDlg::OnFileSaveAs},
      {cmd::kDefineSquare, &CEntryDlg::OnDefineSquare}, {cmd::kExit, &CEntryDlg::OnExit},
      {cmd::kModeMouse, &CEntryDlg::OnModeMouse}, {cmd::kModeText, &CEntryDlg::OnModeText},
      {cmd::kWordCompletion, &CEntryDlg::OnWordCompletion},
      {cmd::kLearnWords, &CEntryDlg::OnLearnWords},
      {cmd::kForgetLearned, &CEntryDlg::OnForgetLearned},
      {cmd::kExtendedTable, &CEntryDlg::OnExtendedTable},
      {cmd::kAbout, &CEntryDlg::OnAbout},
      {cmd::kGestureChart, &CEntryDlg::OnGestureChart}, {cmd::kPractice, &CEntryDlg::OnPractice},
      {cmd::kAlwaysOnTop, &CEntryDlg::OnAlwaysOnTop},
      {cmd::kRememberSettings, &CEntryDlg::OnRememberSettings},
  };
  if (const std::optional<Language> language = LanguageOf(command)) OnLanguage(*language);
  if (IsDwellCommand(command)) OnDwell(command);
  if (IsViewCommand(command)) OnView(command);
  for (const auto& h : kHandlers) {
    if (h.command == command) (this->*h.handler)();
  }
  // A sleeping poller asks again what its ticks would change.
  m_joystick->Wake();
  // The window is on its way out: nothing more to update.
  if (command == cmd::kExit) return true;
  // Qt toggled the chosen item's mark itself; the rules decide.
  UpdateAllItems();
  return true;
}

void CEntryDlg::OnDefineSquare() { m_square->OnDefineSquare(); }

void CEntryDlg::OnFileOpen() { m_square->OnFileOpen(); }

void CEntryDlg::OnFileSaveAs() { m_square->OnFileSaveAs(); }

void CEntryDlg::OnExit() {
  // At once, also from inside a box of ours (Ctrl+C): each open box is
  // cancelled, so that its loop returns. Nothing is saved.
  for (int i = 0; i < 16; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) break;
    modal->close();
  }
  done(QDialog::Rejected);
}

void CEntryDlg::OnModeMouse() { m_square->SetMouseMode(true); }

void CEntryDlg::OnModeText() { m_square->SetMouseMode(false); }

void CEntryDlg::OnWordCompletion() { m_square->SetCompletionOn(!m_square->ActiveCompletion()); }

void CEntryDlg::OnLearnWords() {
  WatchForPasswordFields();
  m_square->SetLearningOn(!m_square->LearningOn());
}

void CEntryDlg::WatchForPasswordFields() {
  if (!m_secretField) m_secretField = std::make_unique<SecretFieldWatch>();
}

void CEntryDlg::OnForgetLearned() { m_square->OnForgetLearned(); }

void CEntryDlg::OnView(int command) {
  const QRect frame = frameGeometry();
  m_square->OnView(command);
  const QMargins margins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                         frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
  FitOnScreen(frame.center(), margins);
}

void CEntryDlg::FitOnScreen(QPoint centre, QMargins margins) {
  if (!m_square) return;
  Appearance look = m_square->GetAppearance();
  const QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = this->screen();
  const QRect work = screen ? screen->availableGeometry() : QRect();
  // The menu bar grows with the size too.
  const auto menu = [this](std::int32_t percent) { return Scaled(m_menuHeight, percent); };
  const auto outer = [&](std::int32_t percent) {
    return QSize(Scaled(kClientSize, percent),
                 Scaled(ClientHeight(look.transcript), percent) + menu(percent))
        .grownBy(margins);
  };
  const std::int32_t wanted = look.sizePercent;
  for (const std::int32_t percent : {300, 200, 150, 100}) {
    if (percent > wanted) continue;
    look.sizePercent = percent;
    if (!screen || work.size().boundedTo(outer(percent)) == outer(percent)) break;
  }
  if (look.sizePercent != wanted) {
    std::fprintf(stderr, "tavrel: %d %% does not fit on this screen (%dx%d): the window is at %d %%\n",
                 wanted, screen->geometry().width(), screen->geometry().height(), look.sizePercent);
    m_square->SetAppearance(look);
  }
  m_view->FitToAppearance();
  if (!isVisible() || !screen) return;
  // Grown about its centre, then pushed back inside the work area.
  QRect placed(QPoint(0, 0), outer(look.sizePercent));
  placed.moveCenter(centre);
  placed.moveLeft(std::clamp(placed.left(), work.left(), std::max(work.left(), work.right() + 1 - placed.width())));
  placed.moveTop(std::clamp(placed.top(), work.top(), std::max(work.top(), work.bottom() + 1 - placed.height())));
  move(placed.topLeft());
}

void CEntryDlg::OnAlwaysOnTop() {
  m_onTop = !m_onTop;
  // QWidget::setWindowFlag would hide the window and show it again, and a
  // window mapped anew may be given the keyboard. The QWindow asks the
  // manager for _NET_WM_STATE_ABOVE on the mapped window instead; the
  // widget is only told what its flags now are.
  overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, m_onTop));
  if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, m_onTop);
}

void CEntryDlg::OnExtendedTable() {
  m_square->SetExtendedOn(!m_square->MenuSettings().extended);
  if (m_chart) m_chart->SetTable(m_square->GetAlphabet());
}

void CEntryDlg::OnDwell(int command) {
  if (const std::int32_t preset = PresetDwell(command); preset >= 0) {
    m_square->SetDwellTime(preset);
    return;
  }
  // Custom: the Dwell popup's item holds the last custom value.
  QAction* custom = nullptr;
  for (QAction* item : m_menu->actions().at(2)->menu()->actions()) {
    if (!item->isSeparator() && item->data().toInt() == cmd::kDwellCustom) custom = item;
  }
  if (command != cmd::kDwellCustom || !custom) return;
  CNumDlg box(this);
  box.m_number = static_cast<std::uint32_t>(CustomValueOf(custom->text().toStdString()));
  FocusKeeper keeper;
  if (box.exec() != QDialog::Accepted) return;
  m_square->SetDwellTime(static_cast<std::int32_t>(box.m_number));
  custom->setText(QString::fromStdString(CustomItemText(m_square->DwellTime())));
}

void CEntryDlg::OnAbout() { RunAboutBox(this); }

void CEntryDlg::OnGestureChart() {
  if (!m_chart) {
    m_chart = new CChartWindow(this, m_square->GetAlphabet());
    Dress(*m_chart);
  }
  m_chart->SetTable(m_square->GetAlphabet());
  m_chart->ShowBeside(*this);
}

void CEntryDlg::OnPractice() {
  if (!m_parts.router) return;
  // One session at a time: a closed window is gone, and a new one starts afresh.
  if (!m_practice) {
    m_practice = new CPracticeWindow(this, *m_parts.router, *m_parts.clock, m_parts.practice);
    m_practice->setAttribute(Qt::WA_DeleteOnClose);
    Dress(*m_practice);
  }
  m_practice->ShowBeside(*this);
}

void CEntryDlg::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc would end a dialog; this window keeps going whatever key
  // reaches it.
  event->accept();
}

}  // namespace tavrel
