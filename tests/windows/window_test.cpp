// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Win32 main window under Wine on a private Xvfb with openbox: what it
// shows, checked at the same pixels of the screen as the Qt window's, while
// a scripted joystick moves on the real clock and the real poll timer; and
// its menus, accelerators and Choose Number box, driven by window messages.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <filesystem>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tavrel_version.h"
#include "control/commands.h"
#include "control/entry_controller.h"
#include "control/square_file.h"
#include "joystick/clock.h"
#include "joystick/joystick.h"
#include "tests/fakes/test_dir.h"
#include "win32/look.h"
#include "win32/secret_field.h"
#include "win32/menu_look.h"
#include "output/event_output.h"
#include "output/key_router.h"
#include "output/sinks/text/text_sink.h"
#include "tests/fakes/pairing_sink.h"
#include "tests/fakes/scripted_driver.h"
#include "win32/boxes.h"
#include "win32/chart_window.h"
#include "win32/practice_window.h"
#include "win32/entry_app.h"
#include "win32/entry_dlg.h"
#include "win32/resource.h"
#include "win32/window_util.h"

namespace tavrel {
namespace {

using testing::ScriptedDriver;

// One stick position as the two readings that Stick copies into the scripted driver, x to entry 0
// and y to entry 1.
struct Volts {
  double x, y;
};
// The rest position is the midpoint of the four corners below: (1.4 + 4.52) / 2 = 2.96 and (1.23 +
// 4.35) / 2 = 2.79. Each corner lies 1.56 away on both axes, so a change to one of these constants
// has to be carried over to the others.
constexpr Volts kRest{2.96, 2.79};
// The y reading grows towards the top of the screen, the opposite of pixel rows: both top corners
// use 4.35 and both bottom corners 1.23.
constexpr Volts kTopLeft{1.4, 4.35};
constexpr Volts kTopRight{4.52, 4.35};
constexpr Volts kBottomRight{4.52, 1.23};
constexpr Volts kBottomLeft{1.4, 1.23};
// Level with the rest position at the x of the right corners, so the stick goes straight to the
// right and stays clear of both corners.
constexpr Volts kRightBand{4.52, 2.79};

// Runs every message loop's work for a while: the window's, the timer's.
void Pump() {
  MSG msg;
  // The null window also lets through thread messages that belong to no window, among them the
  // WM_TIMER of a Script, whose callback DispatchMessageA then calls. The loop ends as soon as the
  // queue is empty and does not wait for more.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Pumps messages until `done` holds or `ms` milliseconds have passed. The condition is tested
// before the deadline, so one that already holds returns true without pumping anything. Timers run
// on this thread, so without Pump the polled state that most callers wait for would not change.
bool WaitFor(const std::function<bool()>& done, int ms = 4000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Pump();
    // Gives up the processor between rounds; otherwise the loop would spin at full load until the
    // next timer is due.
    Sleep(2);
  }
  return true;
}

// The condition is never true, so this pumps for the full time, and the false that WaitFor returns
// in the end is expected and dropped.
void Settle(int ms = 80) { WaitFor([] { return false; }, ms); }

struct Colour {
  std::uint8_t r, g, b;
  friend bool operator==(const Colour&, const Colour&) = default;
};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{125, 125, 125};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kMagenta{255, 0, 255};
// Thresholds instead of an exact match, so a slightly different shade of red still counts as a
// dot.
bool IsRed(Colour c) { return c.r > 200 && c.g < 60 && c.b < 60; }

// What the screen shows of the client area, read back from the screen.
class Screen {
 public:
  // Copies from the screen's device context, not the window's, so the test sees what is really
  // displayed, including another window lying on top. The client origin is converted to screen
  // coordinates first, because the copy is addressed in those.
  explicit Screen(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    // With a negative height, row 0 of the buffer is the top row, which lets At use y * kSize + x
    // with client coordinates. A positive height would turn every picture upside down.
    info.bmiHeader.biHeight = -kSize;  // top-down
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel fills one whole uint32 and rows need no padding, so the buffer can be
    // copied as kSize * kSize consecutive values.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, kSize, kSize, screen, origin.x, origin.y, SRCCOPY);
    const auto* p = static_cast<const std::uint32_t*>(bits);
    // The pixels are copied out here because `bits` belongs to the bitmap and becomes invalid when
    // that is deleted below.
    m_pixels.assign(p, p + kSize * kSize);
    // A bitmap must not be deleted while it is selected into a device context, so the old one is
    // put back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  Colour At(int x, int y) const {
    // There is no range check: x and y must both lie in 0 to kSize - 1. A pixel is stored as
    // 0x00RRGGBB, and the casts keep the low byte of each shift: 0x00FF00FF gives r = 255, g = 0,
    // b = 255, which is kMagenta.
    const std::uint32_t v = m_pixels[static_cast<std::size_t>(y * kSize + x)];
    return Colour{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                  static_cast<std::uint8_t>(v)};
  }
  int Count(const std::function<bool(Colour)>& which) const {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) n += which(At(x, y));
    return n;
  }
  // Pixels of the 4 by 4 inside of the dot at p.
  int CountAround(Point p, const std::function<bool(Colour)>& which) const {
    int n = 0;
    // The offsets -2 to 1 fit a dot six pixels wide whose outline lies at -3 and +2, so the result
    // is at most 16. The dot must be at least two pixels away from the edge of the client area.
    for (int dy = -2; dy <= 1; ++dy)
      for (int dx = -2; dx <= 1; ++dx) n += which(At(p.x + dx, p.y + dy));
    return n;
  }

 private:
  static constexpr int kSize = CEntryDlg::kClientSize;
  std::vector<std::uint32_t> m_pixels;
};

// The visible top-level window of this thread with that caption.
HWND FindBox(const std::string& caption) {
  // The enumeration callback has to be a plain function, so its lambda cannot capture. The caption
  // and the result travel through the LPARAM in this struct instead.
  struct Search {
    std::string caption;
    HWND found;
  } search{caption, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Search*>(l);
        // The caption must match exactly, and a box that is created but not yet shown is not
        // found. Script steps count on this: they get a null handle, return false and try again on
        // the next tick.
        if (IsWindowVisible(w) && TextOf(w) == s->caption) s->found = w;
        // Returning FALSE stops the enumeration at the first match.
        return s->found == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of a message box: its one static control that says something.
std::string MessageOf(HWND box) {
  std::string said;
  EnumChildWindows(
      box,
      [](HWND w, LPARAM l) -> BOOL {
        char cls[32] = {};
        GetClassNameA(w, cls, sizeof cls);
        const std::string text = TextOf(w);
        // Empty statics, such as one that holds just an icon, are passed over. If several have
        // text, the last one enumerated wins.
        if (std::string(cls) == "Static" && !text.empty()) *reinterpret_cast<std::string*>(l) = text;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&said));
  return said;
}

// Steps run one after another from a thread timer, which every loop
// dispatches, also the nested loop of a modal box. A step returns false to
// be tried again on the next tick (a box not up yet).
class Script {
 public:
  using Step = std::function<bool()>;
  explicit Script(std::deque<Step> steps) : m_steps(std::move(steps)) {
    // A timer callback is given no pointer to its owner, so the running script is found through
    // this static. Two scripts must therefore not overlap: the newer would take the ticks of the
    // older, and the destructor of either clears the pointer. That is why tests with several
    // scripts put the earlier ones in their own braces.
    s_current = this;
    // With a null window the system picks the timer's id, so the returned value has to be kept for
    // KillTimer.
    m_timer = SetTimer(nullptr, 0, 15, Tick);
  }
  ~Script() {
    KillTimer(nullptr, m_timer);
    s_current = nullptr;
  }
  // Meant to be asked after the command that opened the modal box has returned; false then means
  // that the box closed before the script was through.
  bool Done() const { return m_steps.empty(); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Script* s = s_current;
    // m_running keeps a step from being entered again when it pumps messages itself. It also means
    // that a step which blocks in a modal loop stops the script, so steps post the messages that
    // open or close a box instead of sending them.
    if (!s || s->m_running || s->m_steps.empty()) return;
    s->m_running = true;
    // At most one step runs per tick, and it is removed after it has returned true, so the
    // function object is not destroyed while it is executing.
    if (s->m_steps.front()()) s->m_steps.pop_front();
    s->m_running = false;
  }
  static inline Script* s_current = nullptr;
  std::deque<Step> m_steps;
  UINT_PTR m_timer = 0;
  bool m_running = false;
};

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // These two variables keep their values from one test to the next, so they are cleared to make
    // the tests independent of their order.
    s_lastMovePoint = {0, 0};
    s_dwellStartTick = 0;
  }
  void TearDown() override {
    // The window goes first, while the driver, clock and output it was given pointers to still
    // exist. Pump then clears out the messages it left in the queue, so that the next test does
    // not receive them.
    dlg.reset();
    Pump();
  }

  void Open() {
    CEntryDlg::Parts parts;
    parts.driver = &driver;
    parts.clock = &clock;
    parts.output = &output;
    parts.router = &router;
    parts.practice.seed = 7;
    parts.reopen = reopen;
    parts.settings = settings;
    dlg = std::make_unique<CEntryDlg>(parts);
    ASSERT_NE(dlg->Create(), nullptr);
    Settle(200);
  }
  void OpenAndAcquire() {
    Open();
    ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 5000));
    Settle(200);
  }
  void Stick(Volts v) {
    driver.volts[0] = v.x;
    driver.volts[1] = v.y;
  }
  const CEntryController& C() const { return *dlg->Controller(); }
  HWND W() const { return dlg->Window(); }

  Screen Grab() {
    // Gives pending paint messages time to reach the screen, since Screen reads back the display
    // and not the window's own state.
    Settle();
    return Screen(W());
  }
  // Opens every popup of the menu bar as a click would, so the update
  // handlers run, then reads an item.
  void OpenPopups() {
    // Marks, graying and item texts are brought up to date when a popup opens, so a test calls
    // this again after each change before it reads them.
    for (int i = 0; i < GetMenuItemCount(dlg->Menu()); ++i) {
      SendMessageA(W(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(dlg->Menu(), i)), i);
    }
  }
  UINT State(int command) { return GetMenuState(dlg->Menu(), command, MF_BYCOMMAND); }
  bool Marked(int command) { return (State(command) & MF_CHECKED) != 0; }
  bool Grayed(int command) { return (State(command) & MF_GRAYED) != 0; }
  std::string ItemText(int command) {
    char text[128] = {};
    GetMenuStringA(dlg->Menu(), command, text, sizeof text, MF_BYCOMMAND);
    return text;
  }
  // Sent, not posted: the call returns when the command has been handled. For a command that opens
  // a modal box that is after the box has closed, so a Script has to be in place beforehand to
  // answer it.
  void Command(int command) { SendMessageA(W(), WM_COMMAND, command, 0); }

  CEntryApp app;
  std::function<bool()> reopen;
  SettingsKeeper* settings = nullptr;  // File > Remember Settings' file
  ScriptedDriver driver;
  SteadyClock clock;
  TextSink sink;
  testing::PairingSink pairs{&sink};
  KeyRouter router{pairs};
  CEventOutput output{router};
  std::unique_ptr<CEntryDlg> dlg;
};

TEST_F(Win32Window, IsTheSquareBelowAMenuBarCentredFixedAndNeverTakesTheKeyboard) {
  Open();
  EXPECT_EQ(TextOf(W()), "Tavrel");
  const LONG_PTR style = GetWindowLongPtrA(W(), GWL_STYLE);
  const LONG_PTR ex = GetWindowLongPtrA(W(), GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
  // A window that does not activate gets no taskbar button by default; this style asks for one.
  EXPECT_TRUE(ex & WS_EX_APPWINDOW);
  RECT client;
  GetClientRect(W(), &client);
  EXPECT_EQ(client.right, 330);
  EXPECT_EQ(client.bottom, 330);
  EXPECT_EQ(GetMenu(W()), dlg->Menu());
  EXPECT_NE(SendMessageA(W(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageA(W(), WM_GETICON, ICON_SMALL, 0), 0);
  RECT frame, area;
  GetWindowRect(W(), &frame);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  // Compares the sums of opposite edges, which are twice the centres, so a tolerance of 2 allows
  // the centres to differ by one pixel.
  EXPECT_LE(std::abs((frame.left + frame.right) - (area.left + area.right)), 2);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (area.top + area.bottom)), 2);
  // A click does not activate it either.
  EXPECT_EQ(SendMessageA(W(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(W()),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  Settle(300);
  EXPECT_NE(GetActiveWindow(), W());
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(Win32Window, WaitBoxStaysThroughTheSettlePeriodWhateverTheUserPressesThenGoes) {
  Open();
  ASSERT_NE(dlg->WaitDlg(), nullptr);
  const HWND box = dlg->WaitDlg()->Window();
  ASSERT_TRUE(IsWindowVisible(box));
  EXPECT_EQ(TextOf(box), "Please wait...");
  EXPECT_EQ(TextOf(GetDlgItem(box, IDC_WAIT_TEXT)), "Acquiring the joystick...");
  EXPECT_FALSE(GetWindowLongPtrA(box, GWL_STYLE) & WS_SYSMENU);  // no close button
  const LONG_PTR ex = GetWindowLongPtrA(box, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
  EXPECT_EQ(GetWindow(box, GW_OWNER), W());
  // None of the usual ways to dismiss a dialog may work: OK, Cancel and close are all sent, and
  // the box must still be there and visible.
  for (const UINT command : {IDOK, IDCANCEL}) SendMessageA(box, WM_COMMAND, command, 0);
  SendMessageA(box, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box));
  ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 5000));
  // The box has to be destroyed, not just hidden.
  EXPECT_FALSE(IsWindow(box));
}

// A hand still on the stick when the settle period ends: the box says to
// leave it at rest, and goes once it has rested half a second.
TEST_F(Win32Window, AStickMovingThroughTheSettleIsWaitedForAndTheBoxSaysSo) {
  Open();
  ASSERT_NE(dlg->WaitDlg(), nullptr);
  const HWND box = dlg->WaitDlg()->Window();
  int wiggles = 0;
  Script hand({[&] {
    Stick(++wiggles % 2 ? Volts{2.0, 2.79} : Volts{4.0, 2.79});
    return wiggles > 250;  // some 4 s of ticks 15 ms apart
  }});
  ASSERT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(box, IDC_WAIT_TEXT)) == kMovingText; }, 6000));
  EXPECT_NE(dlg->WaitDlg(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return hand.Done(); }, 6000));
  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 3000));
}

// Every size keeps the whole window, frame included, inside the work area,
// grown about its centre; one that cannot fit (300 % with the transcript
// is taller than this 1024-pixel screen) gives way to the largest that
// does, which the menu marks.
TEST_F(Win32Window, EverySizeStaysOnTheScreenAndOneThatCannotFitGivesWay) {
  OpenAndAcquire();
  const RECT work = WorkArea();
  const auto inside = [&] {
    RECT r;
    GetWindowRect(W(), &r);
    return r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom;
  };
  RECT start;
  GetWindowRect(W(), &start);
  Command(cmd::kSize150);
  RECT grown;
  GetWindowRect(W(), &grown);
  EXPECT_LE(std::abs((grown.left + grown.right) - (start.left + start.right)), 2);
  EXPECT_LE(std::abs((grown.top + grown.bottom) - (start.top + start.bottom)), 2);
  Command(cmd::kTranscript);
  for (const int size : {cmd::kSize200, cmd::kSize300, cmd::kSize100, cmd::kSize300}) {
    SCOPED_TRACE(size);
    Command(size);
    EXPECT_TRUE(inside());
  }
  EXPECT_EQ(C().GetAppearance().sizePercent, 200);
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kSize200));
  EXPECT_FALSE(Marked(cmd::kSize300));
}

TEST_F(Win32Window, StrokeArmsTheCornersDrawsRedDotsAndTheEndWipesThem) {
  OpenAndAcquire();
  const Screen idle = Grab();
  // Taken from the margin outside the square, so the test does not depend on the system's colour
  // scheme.
  const Colour background = idle.At(5, 5);
  // The square's outline, columns and rows 15 to 314.
  for (const int i : {15, 100, 200, 314}) {
    EXPECT_EQ(idle.At(15, i), kBlack) << i;
    EXPECT_EQ(idle.At(314, i), kBlack) << i;
    EXPECT_EQ(idle.At(i, 15), kBlack) << i;
    EXPECT_EQ(idle.At(i, 314), kBlack) << i;
  }
  EXPECT_EQ(idle.At(315, 160), background);
  EXPECT_EQ(idle.At(160, 315), background);
  // The grey dotted dwell zone, 148 to 181, and nothing of it beyond. The
  // gaps of a dotted pen are the context's background colour, white: GDI
  // draws them in its default opaque mode.
  int grey = 0;
  for (int x = 148; x <= 181; ++x) {
    const Colour c = idle.At(x, 148);
    EXPECT_TRUE(c == kGrey || c == kWhite) << x << " " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    grey += c == kGrey;
  }
  // The zone is 34 pixels wide, 148 to 181. A dotted line colours about half of them, 17, and the
  // limits allow three either way.
  EXPECT_GE(grey, 14);
  EXPECT_LE(grey, 20);
  for (int y = 140; y < 190; ++y) EXPECT_EQ(idle.At(182, y), background) << y;
  // The top-left entry rectangle (15, 15, 119, 119): columns 15 to 118.
  EXPECT_EQ(idle.At(118, 60), kBlack);
  EXPECT_EQ(idle.At(60, 118), kBlack);
  EXPECT_EQ(idle.At(119, 60), background);
  // This point lies on the slanted side of the armed triangle, where x + y = 164. It is background
  // now and must turn black once the corner is armed.
  EXPECT_EQ(idle.At(100, 64), background);
  EXPECT_EQ(idle.Count(IsRed), 0);

  Stick(kTopLeft);
  // At least three points are required so that the check of the dots below has a real stroke to
  // look at.
  ASSERT_TRUE(WaitFor([&] {
    return C().Square().Corner(0).IsArmed() && C().Square().StrokePoints().size() >= 3;
  }));
  Settle(200);
  const Screen stroke = Grab();
  // Armed: the triangle (15, 15)-(149, 15)-(15, 149) replaces the rectangle.
  EXPECT_EQ(stroke.At(100, 64), kBlack);
  EXPECT_EQ(stroke.At(148, 15), kBlack);
  EXPECT_EQ(stroke.At(118, 60), background);
  // No messages are pumped between the grab and this loop, so no poll can add a point that is
  // missing from the picture.
  for (const Point& p : C().Square().StrokePoints()) {
    // Neighbouring dots overlap, and a later one with its outline can hide part of an earlier one,
    // so 6 red pixels of the 16 are enough. The last dot has nothing drawn over it, which is why
    // its exact shape is checked separately.
    EXPECT_GE(stroke.CountAround(p, IsRed), 6) << p.x << "," << p.y;
  }
  const Point last = C().Square().StrokePoints().back();
  EXPECT_TRUE(IsRed(stroke.At(last.x, last.y)));
  EXPECT_EQ(stroke.At(last.x - 3, last.y), kBlack);  // the dot's own outline
  EXPECT_EQ(stroke.At(last.x + 3, last.y), background);

  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return !C().SomethingInProgress(); }));
  const Screen after = Grab();
  EXPECT_EQ(after.Count(IsRed), 0);
  EXPECT_EQ(after.At(118, 60), kBlack);
  EXPECT_EQ(after.At(100, 64), background);
}

TEST_F(Win32Window, QuickGestureDrawsAMagentaDotThatTheEndWipes) {
  OpenAndAcquire();
  const auto magenta = [](Colour c) { return c == kMagenta; };
  Stick(kRightBand);
  // The space is still pending while the stick is held to the side. It is written when the stick
  // comes back to rest, so the sink is checked at the very end.
  ASSERT_TRUE(WaitFor([&] { return C().SpacePending(); }));
  Settle(100);
  EXPECT_GT(Grab().Count(magenta), 0);
  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return !C().SomethingInProgress(); }));
  EXPECT_EQ(Grab().Count(magenta), 0);
  EXPECT_EQ(sink.Text(), " ");
}

// The system may end us as soon as the session's end is told: the button
// our switch holds is up by then, and the switch's release adds nothing.
TEST_F(Win32Window, TheSessionsEndReleasesTheButtonTheSwitchHolds) {
  OpenAndAcquire();
  Command(cmd::kModeMouse);
  driver.volts[2] = 5.0;
  ASSERT_TRUE(WaitFor([&] { return pairs.button; }, 2000));
  SendMessageA(W(), WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(pairs.button);
  driver.volts[2] = 0.0;
  Settle(200);
  EXPECT_EQ(pairs.clicks, 2);
  EXPECT_EQ(pairs.fault, "");
}

TEST_F(Win32Window, MenuMarksFollowTheSettingsAndMouseModeGraysDefineSquare) {
  Open();
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kModeText));
  EXPECT_FALSE(Marked(cmd::kModeMouse));
  EXPECT_TRUE(Marked(cmd::kDwellMedium));
  EXPECT_FALSE(Marked(cmd::kDwellCustom));
  // Until a custom value has been chosen, the item has an ampersand and shows 300. Later tests
  // expect the rewritten label without the ampersand.
  EXPECT_EQ(ItemText(cmd::kDwellCustom), "&Custom...\t300");
  EXPECT_FALSE(Grayed(cmd::kDefineSquare));

  Command(cmd::kModeMouse);
  EXPECT_TRUE(C().IsMouseMode());
  EXPECT_EQ(TextOf(W()), "Tavrel - Mouse mode");
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kModeMouse));
  EXPECT_FALSE(Marked(cmd::kModeText));
  EXPECT_TRUE(Grayed(cmd::kDefineSquare));
  // Dropped, from the menu or its accelerator.
  Command(cmd::kDefineSquare);
  EXPECT_FALSE(C().IsTracing());
  // A click on the square goes back to text mode.
  SendMessageA(W(), WM_LBUTTONUP, 0, MAKELPARAM(160, 160));
  EXPECT_FALSE(C().IsMouseMode());
  EXPECT_EQ(TextOf(W()), "Tavrel");

  // Medium comes last, so the loop ends on the dwell time the window started with.
  const struct {
    int command;
    std::int32_t ms;
  } presets[] = {{cmd::kDwellVeryLong, 260}, {cmd::kDwellLong, 210}, {cmd::kDwellShort, 110},
                 {cmd::kDwellVeryShort, 60}, {cmd::kDwellSwitch, 0}, {cmd::kDwellMedium, 160}};
  for (const auto& p : presets) {
    Command(p.command);
    OpenPopups();
    EXPECT_EQ(C().DwellTime(), p.ms);
    // Checks all six marks after each command, so a preset that keeps its mark when another one is
    // chosen is caught too.
    for (const auto& q : presets) EXPECT_EQ(Marked(q.command), q.command == p.command) << p.ms;
    EXPECT_FALSE(Marked(cmd::kDwellCustom));
  }
}

TEST_F(Win32Window, AcceleratorsThroughTheMessageFilterSwitchTheMode) {
  Open();
  ASSERT_EQ(app.m_acceleratorWindow, W());
  BYTE keys[256];
  GetKeyboardState(keys);
  // The high bit means that the key is down. Accelerators look up Ctrl in this thread's key state
  // and not in the message, so it has to be set here.
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  const auto press = [&](char key) {
    // Hands the key to the filter as a modal dialog's loop would, so this covers accelerators
    // while a box is open. A nonzero result means that the key was taken.
    MSG msg{W(), WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {0, 0}};
    return app.ProcessMessageFilter(MSGF_DIALOGBOX, &msg);
  };
  EXPECT_TRUE(press('M'));
  EXPECT_TRUE(C().IsMouseMode());
  // The return value is left unchecked, because what matters is that no tracing starts.
  press('D');  // Define Square is grayed in mouse mode
  EXPECT_FALSE(C().IsTracing());
  EXPECT_TRUE(press('T'));
  EXPECT_FALSE(C().IsMouseMode());
  EXPECT_FALSE(press('Q'));
  // The key state belongs to the thread and outlives the test, so Ctrl is released again. The same
  // key without Ctrl must then be ignored.
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_FALSE(press('M'));
  EXPECT_FALSE(C().IsMouseMode());
}

TEST_F(Win32Window, ChooseNumberRefusesBadNumbersAndOkSetsACustomDwell) {
  Open();
  std::vector<std::string> messages;
  std::string shown;
  HWND box = nullptr;
  // Besides waiting for the box, this stores its handle in `box`, which the later steps use, so it
  // has to be the first step of each script.
  const auto boxUp = [&] { return (box = FindBox("Choose Number")) != nullptr; };
  const auto type = [&](const char* text) {
    // `text` is captured by value because the parameter is gone when the step runs. `box` is
    // captured by reference because it is not yet known when the step is made.
    return [&, text] {
      SetDlgItemTextA(box, IDC_NUMBER, text);
      // A refused number opens a message box from inside this command. If it were sent, the step
      // would not return while that box is up, and the next step, which has to close it, would
      // never run.
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return true;
    };
  };
  // The message box that refuses it, read and closed; the box stays.
  const auto refused = [&] {
    const HWND message = FindBox(ProgramName());
    if (!message) return false;
    messages.push_back(MessageOf(message));
    // Posted messages are taken from the queue before timer messages, so the message box is closed
    // by the time the next step types again.
    PostMessageA(message, WM_COMMAND, IDOK, 0);
    return true;
  };
  {
    // Empty text and "x5" are not numbers and give the first message; 0 and 2001 are numbers
    // outside 1 to 2000 and give the second. The leading space in " 500" is accepted, and that
    // last entry closes the box and lets Command return.
    Script script({boxUp,
                   [&] {
                     shown = TextOf(GetDlgItem(box, IDC_NUMBER));
                     return true;
                   },
                   type(""), refused, type("0"), refused, type("2001"), refused, type("x5"),
                   refused, type(" 500")});
    Command(cmd::kDwellCustom);
    EXPECT_TRUE(script.Done());
  }
  // The field starts with the custom value, 300, although the dwell time in force is the medium
  // preset of 160.
  EXPECT_EQ(shown, "300");
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Please enter a positive integer.",
                          "Please enter an integer between 1 and 2000.",
                          "Please enter an integer between 1 and 2000.",
                          "Please enter a positive integer."}));
  EXPECT_EQ(C().DwellTime(), 500);
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kDwellCustom));
  EXPECT_FALSE(Marked(cmd::kDwellMedium));
  EXPECT_EQ(ItemText(cmd::kDwellCustom), "Custom...\t500");

  // Cancelled, nothing changes; the next box opens with the last value.
  {
    Script script({boxUp,
                   [&] {
                     shown = TextOf(GetDlgItem(box, IDC_NUMBER));
                     SetDlgItemTextA(box, IDC_NUMBER, "700");
                     PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
                     return true;
                   }});
    Command(cmd::kDwellCustom);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(shown, "500");
  EXPECT_EQ(C().DwellTime(), 500);

  // A custom value equal to a preset marks the preset.
  {
    Script script({boxUp, type("160")});
    Command(cmd::kDwellCustom);
    EXPECT_TRUE(script.Done());
  }
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kDwellMedium));
  EXPECT_FALSE(Marked(cmd::kDwellCustom));
  EXPECT_EQ(ItemText(cmd::kDwellCustom), "Custom...\t160");
}

TEST_F(Win32Window, TheUpDownArrowsStepWithinTheRange) {
  Open();
  std::vector<std::string> seen;
  HWND box = nullptr;
  const auto read = [&] {
    seen.push_back(TextOf(GetDlgItem(box, IDC_NUMBER)));
    return true;
  };
  const auto step = [&](int delta) {
    // `delta` is copied because the step runs after `step` has returned.
    return [&, delta] {
      // The arrow keys in the field step it as the arrows do.
      SendMessageA(GetDlgItem(box, IDC_NUMBER), WM_KEYDOWN, delta > 0 ? VK_UP : VK_DOWN, 0);
      return true;
    };
  };
  // Starting from 1999, one step up gives 2000 and a second stays there. From position 1 a step
  // down stays at 1. The field and the spin control are both set at the start so that they agree
  // on the value.
  Script script({[&] { return (box = FindBox("Choose Number")) != nullptr; },
                 [&] {
                   SetDlgItemTextA(box, IDC_NUMBER, "1999");
                   SendDlgItemMessageA(box, IDC_SPIN, UDM_SETPOS32, 0, 1999);
                   return true;
                 },
                 step(1), read, step(1), read, [&] {
                   SendDlgItemMessageA(box, IDC_SPIN, UDM_SETPOS32, 0, 1);
                   return true;
                 },
                 step(-1), read, [&] {
                   PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
                   return true;
                 }});
  Command(cmd::kDwellCustom);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(seen, (std::vector<std::string>{"2000", "2000", "1"}));
  // The box was cancelled, so stepping in it must not have changed the dwell time.
  EXPECT_EQ(C().DwellTime(), 160);
}

// Above the others unless View > Always on Top is unchecked, and never
// active for it.
TEST_F(Win32Window, StaysTopmostUnlessAlwaysOnTopIsUnchecked) {
  OpenAndAcquire();
  OpenPopups();
  const auto topmost = [&] { return (GetWindowLongPtrA(W(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  EXPECT_TRUE(topmost());
  EXPECT_TRUE(Marked(cmd::kAlwaysOnTop));
  for (const bool on : {false, true}) {
    Command(cmd::kAlwaysOnTop);
    Settle(100);
    EXPECT_EQ(topmost(), on);
    EXPECT_EQ(Marked(cmd::kAlwaysOnTop), on);
    EXPECT_NE(GetActiveWindow(), W());
  }
}

TEST_F(Win32Window, AboutOpensOverTheWindowAndExitEndsItFromInsideABox) {
  Open();
  std::string caption;
  std::vector<std::string> texts;
  RECT boxRect{}, mainRect{};
  bool boxAbove = false;
  {
    Script script({[&] {
      const HWND box = FindBox("About Rondel Tavrel");
      if (!box) return false;
      caption = TextOf(box);
      EnumChildWindows(
          box,
          [](HWND w, LPARAM l) -> BOOL {
            reinterpret_cast<std::vector<std::string>*>(l)->push_back(TextOf(w));
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&texts));
      GetWindowRect(box, &boxRect);
      GetWindowRect(W(), &mainRect);
      // Not hidden under the topmost window that owns it.
      boxAbove = false;
      for (HWND w = GetWindow(W(), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) boxAbove |= w == box;
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return true;
    }});
    Command(cmd::kAbout);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(caption, "About Rondel Tavrel");
  EXPECT_TRUE(boxAbove);
  for (const char* want : {TAVREL_ABOUT_NAME, "Free software: GNU GPL 3 or later."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  EXPECT_LE(std::abs((boxRect.left + boxRect.right) - (mainRect.left + mainRect.right)), 2);
  EXPECT_LE(std::abs((boxRect.top + boxRect.bottom) - (mainRect.top + mainRect.bottom)), 2);

  // Exit while Choose Number is open ends the box and the window at once.
  Script script({[&] {
    if (!FindBox("Choose Number")) return false;
    PostMessageA(W(), WM_COMMAND, cmd::kExit, 0);
    return true;
  }});
  Command(cmd::kDwellCustom);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(dlg->Window(), nullptr);
  EXPECT_EQ(FindBox("Choose Number"), nullptr);
  EXPECT_EQ(C().DwellTime(), 160);
}

TEST_F(Win32Window, GestureChartOpensBesideTheSquareWithoutTheKeyboardAndShowsTheChart) {
  Open();
  Command(cmd::kGestureChart);
  const HWND chart = dlg->ChartWindow();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(TextOf(chart), "Tavrel - Gesture Chart");
  EXPECT_EQ(GetWindow(chart, GW_OWNER), W());
  EXPECT_TRUE(GetWindowLongPtrA(chart, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  RECT c, m;
  GetWindowRect(chart, &c);
  GetWindowRect(W(), &m);
  // On a 1280-pixel screen: beside the square, in the columns that fit.
  EXPECT_TRUE(c.left >= m.right || c.right <= m.left) << c.left << " " << c.right;
  EXPECT_GE(CChartWindow::Columns(chart), 2);
  Settle(300);
  EXPECT_NE(GetActiveWindow(), chart);
  // Ink on white: the chart is drawn.
  POINT origin{0, 0};
  ClientToScreen(chart, &origin);
  HDC screen = GetDC(nullptr);
  int ink = 0, white = 0;
  for (int y = 0; y < 600; y += 3) {
    for (int x = 0; x < 380; x += 3) {
      const COLORREF p = GetPixel(screen, origin.x + x, origin.y + y);
      ink += GetRValue(p) < 100 && GetGValue(p) < 100 && GetBValue(p) < 100;
      white += p == RGB(255, 255, 255);
    }
  }
  ReleaseDC(nullptr, screen);
  EXPECT_GT(ink, 100);
  EXPECT_GT(white, 10000);
  // Once more brings the same window back.
  Command(cmd::kGestureChart);
  EXPECT_EQ(dlg->ChartWindow(), chart);
  // Practice then opens beside both, not over the chart's rows.
  Command(cmd::kPractice);
  ASSERT_NE(dlg->PracticeWindow(), nullptr);
  RECT p, overlap;
  GetWindowRect(dlg->PracticeWindow()->Window(), &p);
  EXPECT_FALSE(IntersectRect(&overlap, &p, &c)) << p.left << " " << p.right;
  EXPECT_FALSE(IntersectRect(&overlap, &p, &m)) << p.left << " " << p.right;
}

TEST_F(Win32Window, PracticeTakesWhatIsWrittenWhileOpenAndAsksBeforeAnUnsavedSessionGoes) {
  Open();
  Command(cmd::kPractice);
  CPracticeWindow* practice = dlg->PracticeWindow();
  ASSERT_NE(practice, nullptr);
  const HWND window = practice->Window();
  EXPECT_EQ(TextOf(window), "Tavrel - Practice");
  EXPECT_EQ(GetWindow(window, GW_OWNER), W());
  EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  RECT p, m;
  GetWindowRect(window, &p);
  GetWindowRect(W(), &m);
  EXPECT_TRUE(p.left >= m.right || p.right <= m.left) << p.left << " " << p.right;
  EXPECT_EQ(TextOf(GetDlgItem(window, IDC_PR_PHRASE)), "this mission statement is baloney");

  // The backspace removes the "i", so just "1" is left as typed text; the field shows it with an
  // underscore behind it.
  for (const signed char c : {'i', '\b', '1'}) output.SendCharacter(c);
  EXPECT_EQ(sink.Text(), "") << "nothing reaches the application while practice is open";
  EXPECT_EQ(practice->Panel().Session().Typed(), "1");
  EXPECT_EQ(TextOf(GetDlgItem(window, IDC_PR_TYPED)), "1_");
  output.SendCharacter('\n');
  EXPECT_EQ(practice->Panel().Session().Results().size(), 1u);
  EXPECT_EQ(TextOf(GetDlgItem(window, IDC_PR_PHRASE)), "fine but only in moderation");
  EXPECT_EQ(TextOf(GetDlgItem(window, IDC_PR_SESSION)).rfind("Session: 1 phrase: ", 0), 0u);

  // Next Phrase, clicked: it skips an empty phrase, and takes no keyboard.
  const HWND next = GetDlgItem(window, IDC_PR_NEXT);
  // A button counts a click when the mouse is released over it, so both messages are needed.
  SendMessageA(next, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(next, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(TextOf(GetDlgItem(window, IDC_PR_PHRASE)), "acutely aware of her good looks");
  EXPECT_EQ(GetFocus(), nullptr);

  // Unsaved: Cancel keeps it open and taking the keys; No closes it.
  std::vector<std::string> asked;
  const auto answer = [&](UINT button) {
    return [&, button] {
      // The first handle is the window to leave out, the second receives the box that is found.
      std::pair<HWND, HWND> found{window, nullptr};
      EnumThreadWindows(
          GetCurrentThreadId(),
          [](HWND w, LPARAM l) -> BOOL {
            auto* f = reinterpret_cast<std::pair<HWND, HWND>*>(l);
            if (IsWindowVisible(w) && w != f->first && TextOf(w) == "Tavrel - Practice") f->second = w;
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&found));
      // The question, not the practice window of the same caption.
      const HWND box = found.second;
      if (!box) return false;
      asked.push_back(MessageOf(box));
      PostMessageA(box, WM_COMMAND, button, 0);
      return true;
    };
  };
  {
    Script script({answer(IDCANCEL)});
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(script.Done());
  }
  // The same pointer means that Cancel kept the session. The character sent next must therefore
  // still go to practice and not to the sink.
  ASSERT_EQ(dlg->PracticeWindow(), practice);
  output.SendCharacter('i');
  EXPECT_EQ(sink.Text(), "");
  {
    Script script({answer(IDNO)});
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(asked, (std::vector<std::string>(2, "Save the summary of this practice session?")));
  EXPECT_EQ(dlg->PracticeWindow(), nullptr);
  // With practice closed, output goes to the sink again.
  output.SendCharacter('i');
  EXPECT_EQ(sink.Text(), "i");
}

// The system's file dialog of this thread, its name field filled with
// `path` and OK pressed; false while it is not up yet.
bool AnswerFileDialog(const std::string& caption, const std::string& path) {
  const HWND dialog = FindBox(caption);
  if (!dialog) return false;
  // The name field, the dialog's one edit control.
  HWND name = nullptr;
  EnumChildWindows(
      dialog,
      [](HWND w, LPARAM l) -> BOOL {
        char cls[16] = {};
        GetClassNameA(w, cls, sizeof cls);
        if (std::string(cls) == "Edit") *reinterpret_cast<HWND*>(l) = w;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&name));
  // The dialog can be visible before its edit control exists; returning false makes the script try
  // again on the next tick.
  if (!name) return false;
  SetWindowTextA(name, path.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  return true;
}

TEST_F(Win32Window, SaveAsAndOpenGoThroughTheSystemsFileDialogs) {
  OpenAndAcquire();
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  // The process id keeps test runs that share a temporary directory apart.
  const std::string path =
      std::string(dir) + "tavrel-square-" + std::to_string(GetCurrentProcessId()) + ".txt";
  // Removes a leftover file, so that the values loaded below can only come from this save.
  DeleteFileA(path.c_str());
  {
    Script script({[&] { return AnswerFileDialog("Save As", path); }});
    Command(cmd::kFileSaveAs);
    EXPECT_TRUE(script.Done());
  }
  SquareFileValues saved;
  std::string error;
  ASSERT_TRUE(LoadSquareFile(path, saved, error)) << error;
  EXPECT_EQ(saved.rect, (Rect{15, 15, 315, 315}));

  // Another square in the file, opened: the square moves, the grey frame
  // of the area stays where it was.
  ASSERT_TRUE(SaveSquareFile(path, {{40, 50, 290, 300}, saved.entry, saved.armed}, error)) << error;
  {
    Script script({[&] { return AnswerFileDialog("Open", path); }});
    Command(cmd::kFileOpen);
    EXPECT_TRUE(script.Done());
  }
  Rect now;
  C().Square().GetSquareRect(now);
  EXPECT_EQ(now, (Rect{40, 50, 290, 300}));
  const Screen shown = Grab();
  EXPECT_EQ(shown.At(40, 160), kBlack);
  // The frame is dotted and a single pixel may fall into a gap, so three neighbouring rows are
  // tried.
  EXPECT_TRUE(shown.At(15, 160) == kGrey || shown.At(15, 161) == kGrey || shown.At(15, 162) == kGrey);
  DeleteFileA(path.c_str());
}

TEST_F(Win32Window, TraceSquareThroughTheRealBoxDrawsYellowDotsAndYesMovesTheSquare) {
  OpenAndAcquire();
  HWND box = nullptr;
  std::string said;
  bool tracing = false;
  bool besideTheSquare = false;
  int yellow = 0;
  // Holds the stick at `v` for `ms` while the box waits.
  const auto hold = [&](Volts v, int ms) {
    auto until = std::make_shared<DWORD>(0);
    return [&, v, ms, until] {
      if (*until == 0) {
        Stick(v);
        *until = GetTickCount() + static_cast<DWORD>(ms);
      }
      return static_cast<LONG>(GetTickCount() - *until) >= 0;
    };
  };
  {
    Script script({[&] {
                     box = FindBox("Trace Square");
                     if (!box) return false;
                     said = MessageOf(box);
                     RECT b, m, overlap;
                     GetWindowRect(box, &b);
                     GetWindowRect(W(), &m);
                     besideTheSquare = !IntersectRect(&overlap, &b, &m);
                     tracing = C().IsTracing();
                     return true;
                   },
                   hold(kTopLeft, 300), hold(kTopRight, 300), hold(kBottomRight, 300),
                   hold(kBottomLeft, 300), hold(kTopLeft, 300),
                   [&] {
                     yellow = Screen(W()).Count([](Colour c) { return c == Colour{255, 255, 0}; });
                     PostMessageA(box, WM_COMMAND, IDYES, 0);
                     return true;
                   }});
    Command(cmd::kDefineSquare);
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(said, CEntryController::kTraceText);
  EXPECT_TRUE(besideTheSquare) << "over the traced dots";
  EXPECT_TRUE(tracing);
  EXPECT_GT(yellow, 40) << "the traced points are drawn at once, in yellow";
  EXPECT_FALSE(C().IsTracing());
  Rect now;
  C().Square().GetSquareRect(now);
  EXPECT_NE(now, (Rect{15, 15, 315, 315}));
  EXPECT_GE(now.left, 15);
  EXPECT_LE(now.right, 315);
  Stick(kRest);
  // The next repaint wipes them.
  EXPECT_EQ(Grab().Count([](Colour c) { return c == Colour{255, 255, 0}; }), 0);
}

TEST_F(Win32Window, ALostJoystickIsLookedForAndTypingGoesOnWhenItIsBack) {
  bool back = false;
  // Has to be set before OpenAndAcquire, which hands it to the window. It captures `back` by
  // reference, so the test can let the joystick return later.
  reopen = [&] { return back; };
  OpenAndAcquire();
  // Gives an empty string while there is no wait box, so the same helper can wait for the box to
  // appear and for its text to change.
  const auto waitText = [&] {
    return dlg->WaitDlg() ? TextOf(GetDlgItem(dlg->WaitDlg()->Window(), IDC_WAIT_TEXT)) : "";
  };
  // Lost in the middle of a letter: it is dropped, and the box says so.
  Stick(kTopLeft);
  ASSERT_TRUE(WaitFor([&] { return C().Square().Corner(0).IsArmed(); }));
  driver.status[0] = 5;
  ASSERT_TRUE(WaitFor([&] { return !waitText().empty(); }));
  EXPECT_EQ(waitText(), std::string(kLostText) + "\n" + kDroppedText);
  const HWND box = dlg->WaitDlg()->Window();
  RECT label;
  GetWindowRect(GetDlgItem(box, IDC_WAIT_TEXT), &label);
  EXPECT_GE(label.bottom - label.top, 3 * 13) << "three lines of text fit";
  EXPECT_FALSE(C().SomethingInProgress());
  // Nothing comes back while it is away; the window is not blocked.
  Settle(1500);
  EXPECT_EQ(waitText(), std::string(kLostText) + "\n" + kDroppedText);
  // The wait box is not modal: the main window keeps taking input while the joystick is away.
  EXPECT_TRUE(IsWindowEnabled(W()));

  // The driver works again and the stick is at rest before `back` turns true, so acquiring starts
  // from the rest position.
  driver.status[0] = 0;
  Stick(kRest);
  back = true;
  ASSERT_TRUE(WaitFor([&] { return waitText() == kAcquiringText; }, 3000));
  ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 5000));
  Settle(200);
  Stick(kRightBand);
  ASSERT_TRUE(WaitFor([&] { return C().SpacePending(); }));
  Stick(kRest);
  ASSERT_TRUE(WaitFor([&] { return !C().SomethingInProgress(); }));
  // Exactly one space: the letter that was interrupted by the loss wrote nothing.
  EXPECT_EQ(sink.Text(), " ");
}

// No stick at the start: no box in the way, the caption and the square say
// to plug it in, and the one plugged in is taken up.
TEST_F(Win32Window, WithNoJoystickAtTheStartItSaysPlugItInAndTakesItUp) {
  bool back = false;
  reopen = [&] { return back; };
  driver.status[0] = 5;
  Open();
  ASSERT_TRUE(WaitFor([&] { return TextOf(W()) == kPlugInCaption; }));
  EXPECT_EQ(dlg->WaitDlg(), nullptr);
  const auto hint = [](Colour c) { return c == Colour{0, 0, 128}; };
  EXPECT_GT(Grab().Count(hint), 100);

  driver.status[0] = 0;
  back = true;
  ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() != nullptr; }, 3000));
  EXPECT_EQ(TextOf(W()), "Tavrel");
  ASSERT_TRUE(WaitFor([&] { return dlg->WaitDlg() == nullptr; }, 5000));
  EXPECT_EQ(Grab().Count(hint), 0);
}

// Unchecked, the item writes nothing; checked, every change is in the file
// at once; unchecked again, the file is gone.
TEST_F(Win32Window, RememberSettingsKeepsEachChangeWhileCheckedAndDeletesTheFileWhenNot) {
  testing::TestDir temp("tavrel-remember");
  const std::string path = (temp.path / "Rondel Tavrel" / "settings.txt").string();
  SettingsKeeper keeper(path, std::nullopt);
  settings = &keeper;
  Open();
  OpenPopups();
  EXPECT_FALSE(Grayed(cmd::kRememberSettings));
  EXPECT_FALSE(Marked(cmd::kRememberSettings));
  Command(cmd::kDwellLong);
  EXPECT_FALSE(std::filesystem::exists(path));

  Command(cmd::kRememberSettings);
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kRememberSettings));
  Command(cmd::kSize150);
  Command(cmd::kAlwaysOnTop);
  StoredSettings s;
  std::string error;
  ASSERT_TRUE(LoadSettingsFile(path, s, error)) << error;
  EXPECT_EQ(s.dwellMs, 210);
  EXPECT_EQ(s.sizePercent, 150);
  EXPECT_FALSE(s.onTop);
  EXPECT_EQ(s.customDwellMs, 300);

  Command(cmd::kRememberSettings);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The height of the box titled `caption` that `open` shows, closed then.
LONG BoxHeight(const std::string& caption, const std::function<void()>& open) {
  LONG height = 0;
  Script script({[&] {
    const HWND box = FindBox(caption);
    if (!box) return false;
    RECT r;
    GetWindowRect(box, &r);
    height = r.bottom - r.top;
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    PostMessageA(box, WM_CLOSE, 0, 0);
    return true;
  }});
  open();
  return height;
}

// Each static text and button of `box` whose text, in the control's font,
// does not fit the control.
std::vector<std::string> Unfitting(HWND box) {
  std::vector<std::string> out;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char kind[32] = {};
    GetClassNameA(c, kind, sizeof kind);
    const std::string text = TextOf(c);
    const bool button = lstrcmpiA(kind, "Button") == 0, label = lstrcmpiA(kind, "Static") == 0;
    if (text.empty() || (!button && !label) || !IsWindowVisible(c)) continue;
    RECT room;
    GetClientRect(c, &room);
    HDC dc = GetDC(c);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0)));
    RECT need{0, 0, button ? 10000 : room.right, 0};
    DrawTextOf(dc, text, &need, DT_CALCRECT | (button ? DT_SINGLELINE : DT_WORDBREAK));
    SelectObject(dc, old);
    ReleaseDC(c, dc);
    // A button's frame takes a few pixels each side.
    if (need.right + (button ? 6 : 0) > room.right || need.bottom > room.bottom) out.push_back(text);
  }
  return out;
}

// In every language, at 100 % and at 300 %, every text of our boxes fits
// its control; Mode > Language switches the menu.
TEST_F(Win32Window, EveryTextFitsItsBoxInEveryLanguage) {
  OpenAndAcquire();
  for (const LanguageInfo& info : kLanguages) {
    Command(LanguageCommand(info.language));
    ASSERT_EQ(CurrentLanguage(), info.language);
    EXPECT_EQ(MenuTextOf(GetMenu(W()), 0, TRUE), Tr("Menu", "&File"));
    for (const std::int32_t percent : {100, 300}) {
      SetBoxLook(percent, percent != 100);
      const std::string at = std::string(info.code) + " " + std::to_string(percent) + " %: ";
      const auto check = [&](const char* name, HWND box) {
        ASSERT_NE(box, nullptr) << at << name;
        for (const std::string& t : Unfitting(box)) ADD_FAILURE() << at << name << ": '" << t << "' does not fit";
      };
      const auto modal = [&](const char* caption, const std::function<void()>& open) {
        Script script({[&] {
          const HWND box = FindBox(Tr("Boxes", caption));
          if (!box) return false;
          check(caption, box);
          PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
          PostMessageA(box, WM_CLOSE, 0, 0);
          return true;
        }});
        open();
      };
      modal("Choose Number", [&] {
        CNumDlg box(W());
        box.m_number = 160;
        box.DoModal();
      });
      modal("About Rondel Tavrel", [&] { RunAboutBox(W()); });
      CWaitDlg* wait = CWaitDlg::Create(W());
      wait->Show(W(), Tr("Window", kAcquiringText).c_str());
      check("wait box", wait->Window());
      DestroyWindow(wait->Window());
      Command(cmd::kPractice);
      SetBoxLook(percent, percent != 100);
      check("practice", dlg->PracticeWindow() ? dlg->PracticeWindow()->Window() : nullptr);
      if (dlg->PracticeWindow()) SendMessageA(dlg->PracticeWindow()->Window(), WM_CLOSE, 0, 0);
    }
  }
  SetBoxLook(100, false);
  Command(LanguageCommand(Language::English));
}

// At 300 % the boxes of ours are at least 2.5 times their 100 % height.
TEST_F(Win32Window, AtThreeHundredPercentOurBoxesAreTwoAndAHalfTimesAsTall) {
  OpenAndAcquire();
  // A command of the main window sets the look from its own View size:
  // each is opened under the one measured.
  const auto measure = [&](std::int32_t percent) {
    SetBoxLook(percent, percent != 100);
    std::vector<LONG> heights;
    heights.push_back(BoxHeight("Choose Number", [&] {
      CNumDlg box(W());
      box.m_number = 160;
      box.DoModal();
    }));
    heights.push_back(BoxHeight("About Rondel Tavrel", [&] { RunAboutBox(W()); }));
    // The two that wait for nothing, as they show.
    const auto height = [](HWND box) {
      RECT r;
      GetWindowRect(box, &r);
      DestroyWindow(box);
      return r.bottom - r.top;
    };
    heights.push_back(height(ShowNotice(W(), "Cannot open x: gone.")));
    CWaitDlg* wait = CWaitDlg::Create(W());
    wait->Show(W(), kAcquiringText);
    heights.push_back(height(wait->Window()));
    // Practice, closed before anything is written: nothing to ask.
    Command(cmd::kPractice);
    SetBoxLook(percent, percent != 100);
    const HWND practice = dlg->PracticeWindow() ? dlg->PracticeWindow()->Window() : nullptr;
    RECT r{};
    GetWindowRect(practice, &r);
    heights.push_back(r.bottom - r.top);
    SendMessageA(practice, WM_CLOSE, 0, 0);
    // The chart's drawing; its window is as tall as the screen allows.
    Command(cmd::kGestureChart);
    SetBoxLook(percent, percent != 100);
    heights.push_back(CChartWindow::Height(dlg->ChartWindow()));
    DestroyWindow(dlg->ChartWindow());
    return heights;
  };
  const std::vector<LONG> at100 = measure(100);
  const std::vector<LONG> at300 = measure(300);
  SetBoxLook(100, false);
  const char* names[] = {"Choose Number", "About", "a notice", "wait box", "practice", "chart"};
  ASSERT_EQ(at300.size(), at100.size());
  for (std::size_t i = 0; i < at100.size(); ++i) {
    EXPECT_GT(at100[i], 0) << names[i];
    EXPECT_GE(at300[i] * 10, at100[i] * 25) << names[i] << ": " << at100[i] << " then " << at300[i];
  }
  // An open chart follows View.
  Command(cmd::kGestureChart);
  const HWND chart = dlg->ChartWindow();
  const int before = CChartWindow::Height(chart);
  Command(cmd::kSize200);
  EXPECT_GE(CChartWindow::Height(chart), 2 * before);
  Command(cmd::kSize100);
  EXPECT_EQ(CChartWindow::Height(chart), before);
}

// Away from 100 % (and in high contrast) the menus are drawn by us, grown
// with the size; back at 100 % they are the system's again, texts and
// marks as they were.
TEST(Win32MenuLook, ItemsAreDrawnByUsGrownAndComeBackWhole) {
  HMENU bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, 100, "&Medium\t160");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(popup, MF_STRING | MF_CHECKED, 101, "&Transcript");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&View");
  const auto ownerDrawn = [](HMENU menu, UINT id) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    GetMenuItemInfoA(menu, id, FALSE, &info);
    return (info.fType & MFT_OWNERDRAW) ? info.dwItemData : 0;
  };
  MenuLook look;
  look.Apply(bar, 300, false);
  const ULONG_PTR data = ownerDrawn(popup, 100);
  ASSERT_NE(data, 0u);
  MEASUREITEMSTRUCT item{};
  item.CtlType = ODT_MENU;
  item.itemID = 100;
  item.itemData = data;
  ASSERT_TRUE(look.Measure(item));
  // The system's row is about its menu bar's height.
  const auto row = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
  EXPECT_GE(item.itemHeight * 10, row * 25) << item.itemHeight << " against " << row;
  EXPECT_EQ(look.Text(popup, 100), "&Medium\t160");
  EXPECT_TRUE(GetMenuState(popup, 101, MF_BYCOMMAND) & MF_CHECKED);
  look.SetText(popup, 100, "&Custom...\t750");
  look.Apply(bar, 100, false);
  EXPECT_EQ(ownerDrawn(popup, 100), 0u);
  char text[64] = {};
  GetMenuStringA(popup, 100, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Custom...\t750");
  EXPECT_TRUE(GetMenuState(popup, 101, MF_BYCOMMAND) & MF_CHECKED);
  // High contrast at 100 %: ours, for the colours.
  look.Apply(bar, 100, true);
  EXPECT_NE(ownerDrawn(popup, 101), 0u);
  DestroyMenu(bar);
}

// In the window: the marks and the Custom item's text pass through a size
// whose menus are drawn by us, and the client area stays the square's.
TEST_F(Win32Window, TheMenusKeepTheirTextsAndMarksThroughOtherSizes) {
  Open();
  Command(cmd::kSize200);
  Settle(200);
  RECT client;
  GetClientRect(W(), &client);
  EXPECT_EQ(client.bottom - client.top, 2 * kClientSize);
  OpenPopups();
  EXPECT_TRUE(Marked(cmd::kSize200));
  EXPECT_TRUE(Marked(cmd::kDwellMedium));
  Command(cmd::kDwellShort);
  EXPECT_EQ(C().DwellTime(), 110);
  Command(cmd::kSize100);
  OpenPopups();
  EXPECT_EQ(ItemText(cmd::kDwellCustom), "&Custom...\t300");
  EXPECT_TRUE(Marked(cmd::kDwellShort));
}

// Nothing is learned where the keys go to a password field of another
// application, nor to a box of ours; a plain field takes them.
TEST(SecretField, APasswordFieldOfAnotherApplicationOrOurOwnBoxIsNoPlaceToLearn) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string receiver(self);
  receiver = receiver.substr(0, receiver.find_last_of("\\/") + 1) + "receiver.exe";
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string output = std::string(temp) + "tavrel-secret-" + std::to_string(GetCurrentProcessId());
  for (const bool password : {false, true}) {
    std::string line = "\"" + receiver + "\" \"" + output + "\"" + (password ? " --password" : "");
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION p{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &p));
    WaitForInputIdle(p.hProcess, 5000);
    // Until its field has the keyboard: its window may have it a moment
    // before its edit control does.
    bool focused = false;
    for (int i = 0; i < 100 && !focused; ++i) {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      const HWND foreground = GetForegroundWindow();
      char kind[16] = {};
      focused = foreground && GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) &&
                info.hwndFocus && GetWindowThreadProcessId(foreground, nullptr) == p.dwThreadId &&
                GetClassNameA(info.hwndFocus, kind, sizeof kind) > 0 && lstrcmpiA(kind, "Edit") == 0;
      if (!focused) Sleep(50);
    }
    EXPECT_TRUE(focused);
    EXPECT_EQ(KeysGoWhereNothingIsLearned(), password) << (password ? "password" : "plain");
    TerminateProcess(p.hProcess, 0);
    WaitForSingleObject(p.hProcess, 5000);
    CloseHandle(p.hProcess);
    CloseHandle(p.hThread);
  }
  DeleteFileA(output.c_str());
  // A box of ours with the keyboard.
  HWND box = CreateWindowExA(0, "STATIC", "box", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  SetForegroundWindow(box);
  for (int i = 0; i < 100 && GetForegroundWindow() != box; ++i) Sleep(50);
  EXPECT_TRUE(KeysGoWhereNothingIsLearned());
  DestroyWindow(box);
}

}  // namespace
}  // namespace tavrel
