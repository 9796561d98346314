// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/look.h"
#include "win32/secret_field.h"
#include "win32/entry_dlg.h"

#include <vector>

#include "control/candidates.h"
#include "control/commands.h"
#include "control/entry_controller.h"
#include "control/transcript.h"
#include "joystick/joystick.h"
#include "output/key_router.h"
#include "recognition/scaled_canvas.h"
#include "recognition/square.h"
#include "win32/boxes.h"
#include "win32/chart_window.h"
#include "win32/practice_window.h"
#include "win32/entry_app.h"
#include "win32/gdi_canvas.h"
#include "win32/resource.h"
#include "win32/window_util.h"

namespace tavrel {

CEntryDlg* g_entryDlg = nullptr;

namespace {

ItemState StateOf(HMENU menu, UINT item, UINT by) {
  const UINT flags = GetMenuState(menu, item, by);
  return ItemState{!(flags & (MF_GRAYED | MF_DISABLED)), (flags & MF_CHECKED) != 0};
}

// What the update handler of `command` leaves the item with; false when
// it has none.
bool Update(HMENU menu, UINT item, UINT by, int command, const Settings& settings) {
  const ItemState before = StateOf(menu, item, by);
  ItemState after = before;
  if (!UpdateItem(command, settings, after)) return false;
  if (after.enabled != before.enabled) {
    EnableMenuItem(menu, item, by | (after.enabled ? MF_ENABLED : MF_GRAYED));
  }
  if (after.radio != before.radio) {
    // A dot in place of a check mark.
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    GetMenuItemInfoA(menu, item, by == MF_BYPOSITION, &info);
    if (!after.check) info.fType |= MFT_RADIOCHECK;
    info.fState = (info.fState & ~MFS_CHECKED) | (after.radio ? MFS_CHECKED : 0);
    SetMenuItemInfoA(menu, item, by == MF_BYPOSITION, &info);
  }
  return true;
}

// Every title and item of the menu in the language chosen, and Mode >
// Language's languages, each in its own name, as a submenu.
void TranslateMenu(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const auto position = static_cast<UINT>(i);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoA(menu, position, TRUE, &info) || (info.fType & MFT_SEPARATOR)) continue;
    if (info.hSubMenu) TranslateMenu(info.hSubMenu);
    SetMenuTextOf(menu, position, TRUE, TranslatedMenuText(MenuTextOf(menu, position, TRUE)));
    if (info.wID == static_cast<UINT>(cmd::kLanguage) && !info.hSubMenu) {
      HMENU languages = CreatePopupMenu();
      for (const LanguageInfo& l : kLanguages) {
        AppendMenuW(languages, MF_STRING, static_cast<UINT_PTR>(LanguageCommand(l.language)),
                    WideOf(l.name).c_str());
      }
      MENUITEMINFOA change{};
      change.cbSize = sizeof change;
      change.fMask = MIIM_SUBMENU;
      change.hSubMenu = languages;
      SetMenuItemInfoA(menu, position, TRUE, &change);
    }
  }
}

}  // namespace

void CEntryDlg::InstallMenu() {
  // The Custom value as the old menu held it, or the remembered one; the
  // item's own text while it is the first.
  const std::int32_t custom = m_menu ? CustomDwell() : m_parts.customDwellMs;
  HMENU old = m_menu;
  m_menu = LoadMenuA(Instance(), MAKEINTRESOURCEA(IDR_MENU));
  TranslateMenu(m_menu);
  SetMenu(m_hWnd, m_menu);
  if (old) DestroyMenu(old);
  m_menuLook.Forget();
  m_menuPercent = 100;
  m_menuContrast = false;
  if (CustomDwell() != custom) m_menuLook.SetText(GetSubMenu(m_menu, 2), cmd::kDwellCustom, CustomItemText(custom));
}

CEntryDlg::CEntryDlg(const Parts& parts) : m_parts(parts) {
  m_hIcon = static_cast<HICON>(LoadImageA(Instance(), MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, 0, 0,
                                          LR_DEFAULTSIZE));
  m_joystick = std::make_unique<CJoystick>(*m_parts.driver, *m_parts.clock);
  m_timerHost.SetStats(m_parts.stats);
  g_entryDlg = this;
}

CEntryDlg::~CEntryDlg() {
  // The poller first: it stops its timer, so no tick can reach a half
  // destroyed window. Then the square, with the controller.
  m_joystick.reset();
  m_square.reset();
  if (m_hWnd) DestroyWindow(m_hWnd);
  if (m_menu) DestroyMenu(m_menu);
  if (m_hIcon) DestroyIcon(m_hIcon);
  if (g_entryApp && g_entryApp->m_acceleratorWindow == m_hWnd) g_entryApp->m_acceleratorWindow = nullptr;
  if (g_entryDlg == this) g_entryDlg = nullptr;
}

INT_PTR CEntryDlg::DoModal() {
  m_modal = true;
  const INT_PTR result = DialogBoxParamA(Instance(), MAKEINTRESOURCEA(IDD_MAIN), nullptr, Proc,
                                         reinterpret_cast<LPARAM>(this));
  // Exit ends every loop with a quit message; it has done its work.
  MSG quit;
  PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return result;
}

HWND CEntryDlg::Create() {
  return CreateDialogParamA(Instance(), MAKEINTRESOURCEA(IDD_MAIN), nullptr, Proc,
                            reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CEntryDlg::Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CEntryDlg*>(l);
    SetWindowLongPtrA(window, GWLP_USERDATA, l);
    self->m_hWnd = window;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CEntryDlg*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return self ? self->Handle(message, w, l) : FALSE;
}

INT_PTR CEntryDlg::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(w));
      return TRUE;
    case WM_MEASUREITEM:
      return m_menuLook.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(l)) ? TRUE : FALSE;
    case WM_DRAWITEM:
      return m_menuLook.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l)) ? TRUE : FALSE;
    case WM_DPICHANGED:
      // Moved to a screen of other dots an inch: the picture follows.
      if (m_square) {
        FitClientArea(m_square->GetAppearance());
        InvalidateRect(m_hWnd, nullptr, TRUE);
      }
      return TRUE;
    case WM_MOUSEACTIVATE:
      // Clicked, it still leaves the keyboard where it is.
      return DialogResult(m_hWnd, MA_NOACTIVATE);
    case WM_LBUTTONUP:
      if (m_square && m_square->IsMouseMode()) {
        const Rect& a = m_square->SquareArea();
        // Signed: a captured pointer may be left of or above the window.
        const Point p = Unscaled({static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))},
                                 Percent());
        if (p.x >= a.left && p.x < a.right && p.y >= a.top && p.y < a.bottom) OnCommand(cmd::kModeText);
      }
      return TRUE;
    case WM_COMMAND:
      // Enter and Esc would end a dialog; this window keeps going whatever
      // key reaches it. The close button and Alt+F4 come as WM_CLOSE.
      if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) return TRUE;
      OnCommand(LOWORD(w));
      return TRUE;
    case WM_CLOSE:
      OnExit();
      return TRUE;
    case WM_ENDSESSION:
      // The system may end us as soon as this returns: nothing of ours may
      // stay pressed in the next session's desktop.
      if (w && m_square) m_square->ReleaseHeldButton();
      return DialogResult(m_hWnd, 0);
    case kLostMessage:
      ShowLost(w != 0);
      return TRUE;
    case WM_TIMER:
      if (w == kReconnectTimer) TryReconnect();
      if (w == kOutputTimer && m_parts.watchOutput) m_parts.watchOutput();
      return TRUE;
    case WM_DESTROY:
      // The wait box goes with its owner, and releases itself.
      m_waitDlg = nullptr;
      return FALSE;
    case WM_NCDESTROY:
      // The system destroyed the menu with the window.
      m_hWnd = nullptr;
      m_menu = nullptr;
      return FALSE;
    default:
      if (message == RegisterWindowMessageA(kRaiseMessageName)) {
        if (IsIconic(m_hWnd)) ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
      }
      return FALSE;
  }
}

bool CEntryDlg::OnInitDialog() {
  if (g_entryApp) g_entryApp->m_acceleratorWindow = m_hWnd;
  SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  InstallMenu();
  FitClientArea(m_parts.appearance);
  CentreOnScreen(m_hWnd);
  m_prompts.SetOwner(m_hWnd);

  m_square = std::make_unique<CEntryController>(*this, *m_parts.clock, *m_parts.output, m_prompts);
  m_square->TellWindow(*this);
  m_square->SetLostHandler(
      [](void* w, bool dropped) { static_cast<CEntryDlg*>(w)->OnJoystickLost(dropped); }, this);
  m_square->SetRestNoteHandler(
      [](void* w, CEntryController::RestNote note) { static_cast<CEntryDlg*>(w)->OnRestNote(note); }, this);
  // Shown now, without taking the keyboard; the dialog manager then shows
  // nothing again.
  ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  m_onTop = m_parts.onTop;
  SetWindowPos(m_hWnd, m_onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Practice's words are not the person's own.
  m_square->SetLearningPause([this] {
    return KeysGoWhereNothingIsLearned() || (m_parts.router && m_parts.router->KeysTakenBy());
  });
  m_square->StartWindow(m_parts, *m_joystick, m_timerHost);
  // A size that does not fit the screen gives way, as from the menu.
  const RECT work = WorkArea();
  FitOnScreen({(work.left + work.right) / 2, (work.top + work.bottom) / 2});
  if (m_parts.settings) m_parts.settings->Start(Stored());
  UpdateAllItems();
  if (!m_parts.startNotice.empty()) ShowDriverError(m_parts.startNotice);

  m_waitDlg = CWaitDlg::Create(m_hWnd);
  if (m_waitDlg) m_waitDlg->Show(m_hWnd, Tr("Window", kAcquiringText).c_str());
  if (m_parts.watchOutput) SetTimer(m_hWnd, kOutputTimer, 1000, nullptr);
  if (m_parts.practiceAtStart) PostMessageA(m_hWnd, WM_COMMAND, cmd::kPractice, 0);
  // The keyboard focus is nobody's to set here.
  return false;
}

std::int32_t CEntryDlg::Dpi() const {
  // Windows 10's call where there is one; the screen's otherwise.
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (getDpi && m_hWnd) {
    if (const UINT dpi = getDpi(m_hWnd)) return static_cast<std::int32_t>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

std::int32_t CEntryDlg::PercentFor(const Appearance& look) const {
  return look.sizePercent * Dpi() / 96;
}

std::int32_t CEntryDlg::Percent() const {
  return m_square ? PercentFor(m_square->GetAppearance()) : PercentFor(m_parts.appearance);
}

void CEntryDlg::FitOnScreen(POINT centre) {
  Appearance look = m_square->GetAppearance();
  const RECT work = WorkAreaAt(centre);
  const std::int32_t wanted = look.sizePercent;
  RECT r{};
  for (const std::int32_t percent : {300, 200, 150, 100}) {
    if (percent > wanted) continue;
    look.sizePercent = percent;
    FitClientArea(look);
    GetWindowRect(m_hWnd, &r);
    if (r.right - r.left <= work.right - work.left && r.bottom - r.top <= work.bottom - work.top) break;
  }
  if (look.sizePercent != wanted) {
    std::fprintf(stderr, "tavrel: %d %% does not fit on this screen (%ldx%ld): the window is at %d %%\n",
                 static_cast<int>(wanted), static_cast<long>(work.right - work.left),
                 static_cast<long>(work.bottom - work.top), static_cast<int>(look.sizePercent));
    m_square->SetAppearance(look);
    InvalidateRect(m_hWnd, nullptr, TRUE);
  }
  CentreAt(m_hWnd, centre.x, centre.y, work);
}

void CEntryDlg::FitClientArea(const Appearance& look) {
  // The client area is 330 by 330 below the menu bar at 100 % and 96 dots
  // an inch, whatever the dialog font makes of the template's size.
  const int width = Scaled(kClientSize, PercentFor(look));
  const int height = Scaled(ClientHeight(look.transcript), PercentFor(look));
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)));
  SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(m_hWnd, &client);
  if (client.bottom != height) {
    // The menu bar took two lines: grow by what is missing.
    RECT r;
    GetWindowRect(m_hWnd, &r);
    SetWindowPos(m_hWnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + height - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CEntryDlg::OnJoystickAcquired() {
  m_acquiredOnce = true;
  if (m_waitDlg) DestroyWindow(m_waitDlg->Window());
  m_waitDlg = nullptr;
}

void CEntryDlg::OnRestNote(CEntryController::RestNote note) {
  if (note == CEntryController::RestNote::Moving) {
    if (m_waitDlg) m_waitDlg->Show(m_hWnd, Tr("Window", kMovingText).c_str());
    return;
  }
  // Out of the tick, and blocking nothing.
  ShowNotice(m_hWnd, AsSentence(RestNoteText(note)) + ".");
}

void CEntryDlg::OnJoystickLost(bool gestureDropped) {
  // Out of the tick that failed.
  if (m_hWnd) PostMessageA(m_hWnd, kLostMessage, gestureDropped ? 1 : 0, 0);
}

void CEntryDlg::ShowLost(bool gestureDropped) {
  if ((!m_parts.reopen || !m_acquiredOnce) && m_waitDlg) {
    // Nothing to wait for at rest: the box would only hide the one that
    // says what failed.
    DestroyWindow(m_waitDlg->Window());
    m_waitDlg = nullptr;
  }
  if (!m_parts.reopen) return;
  m_square->SetUnplugged(true);
  ShowMode();
  if (m_acquiredOnce) {
    if (!m_waitDlg) m_waitDlg = CWaitDlg::Create(m_hWnd);
    if (m_waitDlg) m_waitDlg->Show(m_hWnd, LostText(gestureDropped).c_str());
  }
  SetTimer(m_hWnd, kReconnectTimer, kReconnectIntervalMs, nullptr);
}

void CEntryDlg::TryReconnect() {
  if (m_joystick->IsPolling() || !m_parts.reopen()) return;
  KillTimer(m_hWnd, kReconnectTimer);
  m_square->SetUnplugged(false);
  ShowMode();
  if (!m_waitDlg) m_waitDlg = CWaitDlg::Create(m_hWnd);
  if (m_waitDlg) m_waitDlg->Show(m_hWnd, Tr("Window", kAcquiringText).c_str());
  m_joystick->Start(m_timerHost);
}

void CEntryDlg::ShowDriverError(const std::string& message) {
  if (m_hWnd) ShowNotice(m_hWnd, message);
}

Settings CEntryDlg::MenuState() const {
  Settings settings = m_square->MenuSettings();
  settings.onTop = m_onTop;
  settings.canRemember = m_parts.settings && m_parts.settings->Available();
  settings.remember = m_parts.settings && m_parts.settings->Remembering();
  return settings;
}

std::int32_t CEntryDlg::CustomDwell() const {
  return CustomValueOf(m_menuLook.Text(GetSubMenu(m_menu, 2), cmd::kDwellCustom));
}

StoredSettings CEntryDlg::Stored() const {
  return m_square->ToStore(CustomDwell(), m_onTop, m_parts.table);
}

void CEntryDlg::KeepSettings() {
  std::string error;
  if (m_square && m_parts.settings && !m_parts.settings->Changed(Stored(), error)) {
    ShowDriverError(AsSentence(error) + ".");
  }
}

void CEntryDlg::UpdateItems(HMENU popup) {
  if (!m_square) return;
  const Settings settings = MenuState();
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    if (HMENU inner = GetSubMenu(popup, i)) {
      UpdateItems(inner);
      continue;
    }
    const UINT id = GetMenuItemID(popup, i);
    if (id == 0 || id == static_cast<UINT>(-1)) continue;
    Update(popup, static_cast<UINT>(i), MF_BYPOSITION, static_cast<int>(id), settings);
  }
}

void CEntryDlg::UpdateAllItems() {
  if (!m_menu) return;
  const int count = GetMenuItemCount(m_menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU popup = GetSubMenu(m_menu, i)) UpdateItems(popup);
  }
  ShowMode();
  if (m_square) {
    const Appearance& look = m_square->GetAppearance();
    SetBoxLook(look.sizePercent, look.highContrast);
    if (look.sizePercent != m_menuPercent || look.highContrast != m_menuContrast) {
      m_menuPercent = look.sizePercent;
      m_menuContrast = look.highContrast;
      m_menuLook.Apply(m_menu, m_menuPercent, m_menuContrast);
      if (m_chart && IsWindow(m_chart)) CChartWindow::FollowLook(m_chart);
      DrawMenuBar(m_hWnd);
      // A taller menu bar takes from the client area: it is made whole again.
      FitClientArea(look);
    }
  }
  KeepSettings();
}

void CEntryDlg::ShowMode() {
  if (!m_square || !m_hWnd) return;
  const std::string caption = m_square->Caption();
  if (caption == m_caption) return;
  m_caption = caption;
  SetTextOf(m_hWnd, caption);
  Invalidate();
}

void CEntryDlg::OnInitMenuPopup(HMENU popup) { UpdateItems(popup); }

void CEntryDlg::OnLanguage(Language language) {
  if (!m_square->UseLanguage(language)) return;
  InstallMenu();
  DrawMenuBar(m_hWnd);
}

bool CEntryDlg::OnCommand(int command) {
  if (!m_square || !m_menu) return false;
  const UINT id = static_cast<UINT>(command);
  if (GetMenuState(m_menu, id, MF_BYCOMMAND) == static_cast<UINT>(-1)) return false;
  Update(m_menu, id, MF_BYCOMMAND, command, MenuState());
  if (!StateOf(m_menu, id, MF_BYCOMMAND).enabled) return false;
  switch (command) {
    case cmd::kFileOpen:
      m_square->OnFileOpen();
      break;
    case cmd::kFileSaveAs:
      m_square->OnFileSaveAs();
      break;
    case cmd::kDefineSquare:
      m_square->OnDefineSquare();
      break;
    case cmd::kExit:
      OnExit();
      return true;  // the window is on its way out
    case cmd::kModeMouse:
      OnModeMouse();
      break;
    case cmd::kWordCompletion:
      m_square->SetCompletionOn(!m_square->ActiveCompletion());
      break;
    case cmd::kLearnWords:
      m_square->SetLearningOn(!m_square->LearningOn());
      break;
    case cmd::kForgetLearned:
      m_square->OnForgetLearned();
      break;
    case cmd::kExtendedTable:
      m_square->SetExtendedOn(!m_square->MenuSettings().extended);
      if (m_chart && IsWindow(m_chart)) CChartWindow::SetTable(m_chart, m_square->GetAlphabet());
      break;
    case cmd::kModeText:
      OnModeText();
      break;
    case cmd::kAbout:
      OnAbout();
      break;
    case cmd::kGestureChart:
      OnGestureChart();
      break;
    case cmd::kPractice:
      OnPractice();
      break;
    case cmd::kAlwaysOnTop:
      m_onTop = !m_onTop;
      SetWindowPos(m_hWnd, m_onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    case cmd::kRememberSettings: {
      std::string error;
      if (!m_parts.settings->SetRemembering(!m_parts.settings->Remembering(), Stored(), error)) {
        ShowDriverError(AsSentence(error) + ".");
      }
      break;
    }
    default:
      if (const std::optional<Language> language = LanguageOf(command)) {
        OnLanguage(*language);
        break;
      }
      if (IsViewCommand(command)) {
        RECT before;
        GetWindowRect(m_hWnd, &before);
        m_square->OnView(command);
        FitOnScreen({(before.left + before.right) / 2, (before.top + before.bottom) / 2});
        break;
      }
      if (!IsDwellCommand(command)) return false;
      OnDwell(command);
      break;
  }
  // A sleeping poller asks again what its ticks would change.
  m_joystick->Wake();
  UpdateAllItems();
  return true;
}

void CEntryDlg::OnExit() {
  if (!m_hWnd) return;
  // At once, also from inside a box of ours: the quit message ends every
  // nested loop on its way out. Nothing is saved.
  if (!m_modal) {
    DestroyWindow(m_hWnd);
    return;
  }
  PostQuitMessage(0);
  EndDialog(m_hWnd, IDCANCEL);
}

void CEntryDlg::OnModeMouse() { m_square->SetMouseMode(true); }

void CEntryDlg::OnModeText() { m_square->SetMouseMode(false); }

void CEntryDlg::OnDwell(int command) {
  if (const std::int32_t preset = PresetDwell(command); preset >= 0) {
    m_square->SetDwellTime(preset);
    return;
  }
  if (command != cmd::kDwellCustom) return;
  // Custom: the Dwell popup's item holds the last custom value.
  HMENU dwell = GetSubMenu(m_menu, 2);
  CNumDlg box(m_hWnd);
  box.m_number = static_cast<std::uint32_t>(CustomDwell());
  FocusKeeper keeper;
  if (box.DoModal() != IDOK || !m_square) return;
  m_square->SetDwellTime(static_cast<std::int32_t>(box.m_number));
  m_menuLook.SetText(dwell, cmd::kDwellCustom, CustomItemText(m_square->DwellTime()));
}

void CEntryDlg::OnAbout() { RunAboutBox(m_hWnd); }

void CEntryDlg::OnGestureChart() {
  m_chart = CChartWindow::ShowBeside(m_hWnd, m_chart, m_square->GetAlphabet());
}

CPracticeWindow* CEntryDlg::PracticeWindow() const {
  return m_practiceWindow && IsWindow(m_practiceWindow) ? m_practice : nullptr;
}

void CEntryDlg::OnPractice() {
  if (!m_parts.router) return;
  // One session at a time: a closed window is gone, and a new one starts afresh.
  if (CPracticeWindow* open = PracticeWindow()) {
    open->ShowAgain();
    return;
  }
  m_practice = CPracticeWindow::Open(m_hWnd, *m_parts.router, *m_parts.clock, m_parts.practice);
  m_practiceWindow = m_practice ? m_practice->Window() : nullptr;
}

void CEntryDlg::DrawDot(Point p, Rgb colour) {
  if (!m_hWnd) return;
  HDC dc = GetDC(m_hWnd);
  if (!dc) return;
  {
    GdiCanvas gdi(dc);
    const bool contrast = m_square->GetAppearance().highContrast;
    ScaledCanvas canvas(gdi, Percent());
    DrawMark(canvas, p, colour, contrast);
    // The words over the stroke's dots, never under them: drawn again
    // within the mark alone, so that nothing else is drawn twice.
    const Rect mark = Scaled(MarkRect(p, contrast), Percent());
    IntersectClipRect(dc, mark.left, mark.top, mark.right + 1, mark.bottom + 1);
    DrawEntryState(canvas, *m_square);
  }
  ReleaseDC(m_hWnd, dc);
}

void CEntryDlg::Invalidate() {
  if (m_hWnd) InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CEntryDlg::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(m_hWnd, &ps);
  if (IsIconic(m_hWnd)) {
    SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    RECT r;
    GetClientRect(m_hWnd, &r);
    DrawIcon(dc, (r.right - r.left - cx + 1) / 2, (r.bottom - r.top - cy + 1) / 2, m_hIcon);
    EndPaint(m_hWnd, &ps);
    return;
  }
  if (m_square) {
    {
      GdiCanvas gdi(dc);
      const Appearance& look = m_square->GetAppearance();
      ScaledCanvas canvas(gdi, Percent());
      DrawBackground(canvas, {0, 0, kClientSize, ClientHeight(look.transcript)}, look.highContrast);
      DrawMainWindow(canvas, m_square->SquareArea(), m_square->DwellZone(), m_square->Square(),
                     look.highContrast);
      DrawEntryState(canvas, *m_square);
      if (m_parts.transcript) DrawTranscript(canvas, *m_square, *m_parts.transcript);
    }
    if (const std::string hint = m_square->Hint(); !hint.empty()) DrawHint(dc, hint.c_str());
  }
  EndPaint(m_hWnd, &ps);
  if (m_square && m_parts.onFirstPaint) {
    const std::function<void()> once = std::move(m_parts.onFirstPaint);
    m_parts.onFirstPaint = nullptr;
    once();
  }
}

void CEntryDlg::DrawHint(HDC dc, const char* hint) const {
  // Plainly not the square of text mode: a hint over its upper half, on a
  // plate of its own so that no line of the square crosses it.
  const std::int32_t percent = Percent();
  const Rect a = Scaled(m_square->SquareArea(), percent);
  RECT half{a.left, a.top, a.right, a.top + (a.bottom - a.top) / 2};
  // 14 points at the system's 96 dots an inch, grown with the picture.
  HFONT font = PixelFont(Scaled(MulDiv(14, 96, 72), percent), true);
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT text = half;
  DrawTextOf(dc, hint, &text, DT_CALCRECT | DT_SINGLELINE);
  const LONG w = text.right - text.left, h = text.bottom - text.top;
  text.left = (half.left + half.right - w) / 2;
  text.top = (half.top + half.bottom - h) / 2;
  text.right = text.left + w;
  text.bottom = text.top + h;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 128));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  const int padX = Scaled(8, percent), padY = Scaled(5, percent);
  ::Rectangle(dc, text.left - padX, text.top - padY, text.right + padX, text.bottom + padY);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 128));
  DrawTextOf(dc, hint, &text, DT_SINGLELINE);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  DeleteObject(pen);
  DeleteObject(font);
}

}  // namespace tavrel
