// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tavrel program with its window, as a person uses it: another
// application holds the keyboard, real clicks go to our window, and every
// way of ending the program ends it cleanly (under the sanitizers too).
// Needs an X server with openbox; the test command provides both.
#include <gtest/gtest.h>
// After gtest, which has names that Xlib defines as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fakes/subprocess.h"
#include "tests/fakes/test_dir.h"
#include "tests/fakes/x11_receiver.h"
#include "recognition/corner.h"
#include "tools/trace_generator.h"

namespace tavrel {
namespace {

using testing::Process;
using testing::Receiver;

// The X server as a person at it sees it: windows by their titles, the
// pointer, the keyboard focus.
class Desktop {
 public:
  Desktop() : m_display(XOpenDisplay(nullptr)) {
    // Windows come and go while the tree is searched; a window gone
    // between two requests is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Desktop() {
    if (m_display) XCloseDisplay(m_display);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  bool Open() const { return m_display != nullptr; }

  // A shown window with this title, waiting up to `ms` for it; 0 if none.
  Window Find(const std::string& title, int ms = 8000) {
    for (int waited = 0; waited <= ms; waited += 50) {
      if (const Window w = Search(DefaultRootWindow(m_display), title, 0)) return w;
      usleep(50 * 1000);
    }
    return 0;
  }
  bool Shown(const std::string& title) { return Find(title, 0) != 0; }
  // Where the window's client area starts on the screen.
  void Origin(Window w, int& x, int& y) {
    Window child;
    XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
  }
  void Click(Window w, int x, int y) {
    int ox = 0, oy = 0;
    Origin(w, ox, oy);
    XTestFakeMotionEvent(m_display, -1, ox + x, oy + y, 0);
    XTestFakeButtonEvent(m_display, 1, True, 0);
    XTestFakeButtonEvent(m_display, 1, False, 0);
    XSync(m_display, False);
    usleep(300 * 1000);
  }
  void Key(KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, True, 0);
    XTestFakeKeyEvent(m_display, code, False, 0);
    XSync(m_display, False);
    usleep(200 * 1000);
  }
  // What the window manager sends when the close button is clicked.
  void Close(Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, w, False, NoEventMask, &e);
    XSync(m_display, False);
  }
  // What is held down now, as the server sees it: "" when nothing is.
  std::string HeldDown() {
    std::string held;
    char keys[32];
    XQueryKeymap(m_display, keys);
    for (int i = 0; i < 256; ++i) {
      if (keys[i / 8] & (1 << (i % 8))) held += "key " + std::to_string(i) + " ";
    }
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rx, &ry, &wx, &wy,
                  &mask);
    if (mask & (Button1Mask | Button2Mask | Button3Mask)) held += "a mouse button";
    return held;
  }
  void ScreenSize(int& w, int& h) {
    w = DisplayWidth(m_display, DefaultScreen(m_display));
    h = DisplayHeight(m_display, DefaultScreen(m_display));
  }
  // The window's client area as the screen shows it, 0xRRGGBB a pixel, row by row.
  std::vector<std::uint32_t> Pixels(Window w, int& width, int& height) {
    XWindowAttributes attrs{};
    XGetWindowAttributes(m_display, w, &attrs);
    width = attrs.width;
    height = attrs.height;
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(m_display, w, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
      width = height = 0;
      return out;
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
    }
    XDestroyImage(image);
    return out;
  }
  Window Focus() {
    Window w = 0;
    int revert = 0;
    XGetInputFocus(m_display, &w, &revert);
    return w;
  }
  // Whether the window manager has put its frame round `w` yet.
  bool Framed(Window w) { return TopLevel(w) != w; }
  // Asks the manager to take `w` out of the windows kept above the others.
  void DropAbove(Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(m_display, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0;  // remove
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(m_display, "_NET_WM_STATE_ABOVE", False));
    e.xclient.data.l[3] = 2;  // from a pager
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(m_display, False);
  }
  // A plain window of ours over the whole screen, as an application's.
  Window Cover() {
    int w = 0, h = 0;
    ScreenSize(w, h);
    const Window cover = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0,
                                             static_cast<unsigned>(w), static_cast<unsigned>(h), 0, 0, 0);
    XStoreName(m_display, cover, "cover");
    XMapRaised(m_display, cover);
    XSync(m_display, False);
    return cover;
  }
  // Whether `a` is stacked above `b`, their frames compared among the
  // root's children (bottom first).
  bool StackedAbove(Window a, Window b) {
    const Window top = DefaultRootWindow(m_display);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    const Window frameA = TopLevel(a), frameB = TopLevel(b);
    if (!XQueryTree(m_display, top, &root, &parent, &children, &n)) return false;
    int at = -1, bt = -1;
    for (unsigned i = 0; i < n; ++i) {
      if (children[i] == frameA) at = static_cast<int>(i);
      if (children[i] == frameB) bt = static_cast<int>(i);
    }
    if (children) XFree(children);
    return at >= 0 && bt >= 0 && at > bt;
  }
  // Whether the window's _NET_WM_STATE holds `state`, waiting up to `ms`
  // for it to be `expected`: the manager answers a request in its own time.
  bool HasState(Window w, const char* state, bool expected, int ms = 3000) {
    const Atom wanted = XInternAtom(m_display, state, False);
    bool has = !expected;
    for (int waited = 0; waited <= ms && has != expected; waited += 50) {
      if (waited) usleep(50 * 1000);
      Atom type = 0;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      has = false;
      if (XGetWindowProperty(m_display, w, XInternAtom(m_display, "_NET_WM_STATE", False), 0, 64,
                             False, XA_ATOM, &type, &format, &n, &after, &data) == Success &&
          data && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        has = std::find(atoms, atoms + n, wanted) != atoms + n;
      }
      if (data) XFree(data);
    }
    return has;
  }
  void Destroy(Window w) {
    XDestroyWindow(m_display, w);
    XSync(m_display, False);
  }

 private:
  Window TopLevel(Window w) {
    for (;;) {
      Window root = 0, parent = 0, *children = nullptr;
      unsigned n = 0;
      if (!XQueryTree(m_display, w, &root, &parent, &children, &n)) return 0;
      if (children) XFree(children);
      if (parent == root) return w;
      w = parent;
    }
  }
  Window Search(Window w, const std::string& title, int depth) {
    char* name = nullptr;
    XWindowAttributes attrs{};
    if (XFetchName(m_display, w, &name) && name) {
      const bool match = title == name;
      XFree(name);
      if (match && XGetWindowAttributes(m_display, w, &attrs) && attrs.map_state == IsViewable) {
        return w;
      }
    }
    if (depth >= 3) return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(m_display, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = Search(children[i], title, depth + 1);
    if (children) XFree(children);
    return found;
  }

  Display* m_display;
};

class WindowProgram : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under Xvfb (the test command does)";
    ASSERT_TRUE(desktop.Open());
  }
  std::string Write(const std::string& name, const std::string& text) {
    return temp.Write(name, text);
  }
  // A trace typing `text`, with `delayMs` more rest before its first move.
  std::string TraceFor(const std::string& text, std::uint32_t delayMs) {
    std::string trace, error;
    EXPECT_TRUE(GenerateTrace(text, TraceStyle{}, trace, error)) << error;
    std::istringstream in(trace);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::uint32_t t = 0;
      std::string rest;
      if (line.empty() || line[0] == '#' || !(fields >> t)) {
        out << line << "\n";
        continue;
      }
      std::getline(fields, rest);
      out << (t == 0 ? 0 : t + delayMs) << rest << "\n";
    }
    return Write("typing.trace", out.str());
  }
  static std::vector<std::string> Tavrel(std::vector<std::string> args) {
    args.insert(args.begin(), TAVREL_BIN);
    return args;
  }
  // The program on a stick that only rests, typing nowhere.
  std::vector<std::string> AtRest() {
    return Tavrel({"--source", "replay:" + Write("rest.trace", "0 2.96 2.79 0\n"), "--output", "none"});
  }
  static void ExpectNoSanitizerReport(const Process& p) {
    EXPECT_EQ(p.Err().find("Sanitizer"), std::string::npos) << p.Err();
  }
  // The program's own lines of standard error, without the sanitizers' notes.
  static std::string Said(const Process& p) {
    std::istringstream lines(p.Err());
    std::string said;
    for (std::string l; std::getline(lines, l);) {
      if (l.rfind("tavrel: ", 0) == 0) said += l + "\n";
    }
    return said;
  }
  struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  };
  // The window, started in the environment `env`, during a stroke held in
  // the top left corner: once the wait box has gone and a dot of colour
  // `mark` is on screen.
  Picture ShownDuringAStroke(const std::vector<std::string>& env, std::uint32_t mark) {
    TraceWriter trace(TraceStyle{});
    trace.Hold(2.96, 2.79, 3000);
    trace.Hold(1.40, 4.35, 60000);
    Picture p;
    Process tavrel(Tavrel({"--source", "replay:" + Write("held.trace", trace.Finish()), "--output", "text"}),
                   {}, env);
    const Window w = desktop.Find("Tavrel");
    EXPECT_NE(w, 0u) << tavrel.Err();
    if (w == 0) return p;
    for (int waited = 0; waited < 20000; waited += 100) {
      p.pixels = desktop.Pixels(w, p.width, p.height);
      if (!desktop.Shown("Please wait...") && std::find(p.pixels.begin(), p.pixels.end(), mark) != p.pixels.end()) {
        break;
      }
      usleep(100 * 1000);
    }
    usleep(500 * 1000);
    p.pixels = desktop.Pixels(w, p.width, p.height);
    desktop.Close(w);
    EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
    ExpectNoSanitizerReport(tavrel);
    return p;
  }

  Desktop desktop;
  testing::TestDir temp{"tavrel-window"};
};

// Types a replayed text into the focused application while the window,
// with `look` on its command line, is clicked everywhere a person would.
void TypesIntoTheFocusedApplication(WindowProgram& t, const std::vector<std::string>& look,
                                    const std::vector<std::string>& env = {}) {
  Desktop& desktop = t.desktop;
  Receiver receiver(true);
  ASSERT_EQ(receiver.Line(), "ready");
  const Window focused = desktop.Focus();
  // A line feed too: in our own window its Return would end the program.
  const std::string text = "Hi there.\nOk";
  std::vector<std::string> args{"--source", "replay:" + t.TraceFor(text, 3000), "--output", "xtest"};
  args.insert(args.end(), look.begin(), look.end());
  Process tavrel(WindowProgram::Tavrel(args), {}, env);
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << tavrel.Err();
  ASSERT_NE(desktop.Find("Please wait..."), 0u);

  // Before the trace moves: the square, the wait box, the menu bar and the
  // title bar, each clicked as a person would.
  desktop.Click(w, 60, 200);
  ASSERT_NE(desktop.Find("Please wait..."), 0u);
  int ox = 0, oy = 0;
  desktop.Origin(w, ox, oy);
  desktop.Click(desktop.Find("Please wait..."), 20, 20);
  desktop.Click(w, 15, 8);   // opens File, which has the keyboard meanwhile
  desktop.Click(w, 200, 8);  // closes it again
  desktop.Click(w, 100, -10);
  EXPECT_EQ(desktop.Focus(), focused);

  std::string others;
  EXPECT_EQ(receiver.Typed(text.size(), 8000, &others), "Hi there.\rOk");
  EXPECT_EQ(others.find("focus-out"), std::string::npos) << others;
  EXPECT_EQ(desktop.Focus(), focused);
  EXPECT_EQ(tavrel.Wait(300), -2) << "the program ended: " << tavrel.Err();

  desktop.Close(w);
  EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
  WindowProgram::ExpectNoSanitizerReport(tavrel);
}

TEST_F(WindowProgram, TypesIntoTheFocusedApplicationAndClicksOnOurWindowLeaveTheKeyboardThere) {
  TypesIntoTheFocusedApplication(*this, {});
}

// The same at the other sizes, in high contrast, with the transcript, and
// under the desktop's own display scaling.
TEST_F(WindowProgram, AtEverySizeAndInHighContrastTheKeyboardStaysWithTheApplication) {
  for (const std::vector<std::string>& look :
       std::vector<std::vector<std::string>>{{"--size", "150", "--transcript"},
                                             {"--size", "200", "--high-contrast"},
                                             {"--size", "300"}}) {
    SCOPED_TRACE(look[1]);
    TypesIntoTheFocusedApplication(*this, look);
  }
  SCOPED_TRACE("the desktop's display scaling at 2");
  TypesIntoTheFocusedApplication(*this, {}, {"QT_SCALE_FACTOR=2"});
}

// The desktop's own display scaling (Qt's device pixel ratio, here 2): the
// window twice as large, each line of the picture where twice its
// coordinates say (Qt centres a line on its coordinate, so within a pixel),
// and no colour that the picture at 100 % lacks, the dots' included: no blur.
TEST_F(WindowProgram, FollowsTheDesktopsDisplayScalingWithoutBlur) {
  const auto shown = [&](const std::vector<std::string>& env) { return ShownDuringAStroke(env, 0xff0000); };
  const Picture plain = shown({}), twice = shown({"QT_SCALE_FACTOR=2"});
  ASSERT_EQ(plain.width, 330);
  ASSERT_EQ(twice.width, 660);
  ASSERT_EQ(twice.height, 2 * plain.height);
  // The square fills the client area below the menu bar.
  const int top = plain.height - 330, bigTop = twice.height - 660;
  std::vector<std::uint32_t> palette;
  for (int y = top; y < plain.height; ++y) {
    for (int x = 0; x < 330; ++x) palette.push_back(plain.At(x, y));
  }
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  ASSERT_GE(palette.size(), 4u) << "ground, lines, the dots and their outline";
  const std::uint32_t ground = plain.At(5, top + 5);
  int features = 0, moved = 0, blurred = 0;
  for (int y = 0; y < 660; ++y) {
    for (int x = 0; x < 660; ++x) {
      blurred += !std::binary_search(palette.begin(), palette.end(), twice.At(x, bigTop + y));
    }
  }
  // The dots are left out of where things are: how many there are, and where
  // they lie on the way into the corner, follows the ticks of each run.
  const auto nearDot = [](const Picture& p, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < p.width && ny < p.height && p.At(nx, ny) == 0xff0000u) return true;
      }
    }
    return false;
  };
  for (int y = 1; y < 329; ++y) {
    for (int x = 1; x < 329; ++x) {
      const std::uint32_t c = plain.At(x, top + y);
      if (c == ground || nearDot(plain, x, top + y, 2) || nearDot(twice, 2 * x, bigTop + 2 * y, 6)) continue;
      ++features;
      bool near = false;
      for (int by = 2 * y - 1; by <= 2 * y + 2 && !near; ++by) {
        for (int bx = 2 * x - 1; bx <= 2 * x + 2 && !near; ++bx) near = twice.At(bx, bigTop + by) == c;
      }
      moved += !near;
    }
  }
  EXPECT_GT(features, 1500);
  EXPECT_EQ(moved, 0) << "of " << features;
  EXPECT_EQ(blurred, 0);
}

// GNOME's high-contrast setting turns high contrast on by itself: a black
// ground and yellow marks, without --high-contrast.
TEST_F(WindowProgram, TheDesktopsHighContrastSettingTurnsItOn) {
  std::filesystem::create_directories(temp.path / "config/glib-2.0/settings");
  Write("config/glib-2.0/settings/keyfile", "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
  const Picture shown = ShownDuringAStroke(
      {"GSETTINGS_BACKEND=keyfile", "XDG_CONFIG_HOME=" + (temp.path / "config").string()}, 0xffff00);
  ASSERT_EQ(shown.width, 330);
  const int top = shown.height - 330;
  EXPECT_EQ(shown.At(5, top + 5), 0x000000u);
  EXPECT_NE(std::find(shown.pixels.begin(), shown.pixels.end(), 0xffff00u), shown.pixels.end());
}

// Practice from the command line, on a replayed session: what is written
// goes to the practice window, never to the application that holds the
// keyboard, until practice is closed.
TEST_F(WindowProgram, PracticeTakesTheReplayedSessionAndGivesTheKeysBackWhenClosed) {
  Receiver receiver(true);
  ASSERT_EQ(receiver.Line(), "ready");
  const Window focused = desktop.Focus();
  TraceWriter trace(TraceStyle{});
  std::string error;
  // The first phrase that --phrase-seed 38 shows.
  ASSERT_TRUE(trace.Type("fish are jumping\n", error)) << error;
  trace.Hold(2.96, 2.79, 8000);  // time to close practice
  ASSERT_TRUE(trace.Type("ok", error)) << error;
  const std::string csv = (temp.path / "session.csv").string();
  Process tavrel(Tavrel({"--source", "replay:" + Write("practice.trace", trace.Finish()),
                         "--output", "xtest", "--practice", csv, "--phrase-seed", "38"}));
  const Window practice = desktop.Find("Tavrel - Practice");
  ASSERT_NE(practice, 0u) << tavrel.Err();
  EXPECT_EQ(desktop.Focus(), focused);

  std::string saved;
  for (int waited = 0; waited < 40000 && std::count(saved.begin(), saved.end(), '\n') < 2;
       waited += 200) {
    usleep(200 * 1000);
    saved = testing::TestDir::Read(csv);
  }
  ASSERT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2) << saved << tavrel.Err();
  EXPECT_NE(saved.find(",1,fish are jumping,fish are jumping,"), std::string::npos) << saved;
  std::string others;
  EXPECT_EQ(receiver.Typed(1, 500, &others), "") << "practice took the keys";

  // Saved already, so closing asks nothing; then the keys go out again.
  desktop.Close(practice);
  EXPECT_EQ(receiver.Typed(2, 15000, &others), "ok");
  EXPECT_EQ(desktop.Focus(), focused);
  desktop.Close(desktop.Find("Tavrel"));
  EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
  EXPECT_EQ(desktop.HeldDown(), "");
  ExpectNoSanitizerReport(tavrel);
}

TEST_F(WindowProgram, WithTheJoystickAloneTypesClicksElsewhereAndComesBackToTyping) {
  Receiver receiver(true);  // 400 by 400 at the top left of the screen
  ASSERT_EQ(receiver.Line(), "ready");
  int screenW = 0, screenH = 0;
  desktop.ScreenSize(screenW, screenH);
  // Full deflections of the mouse: 3 pixels a tick each way; rest is 2.96, 2.79.
  constexpr double kLeft = 1.40, kRight = 4.52, kUp = 4.35, kDown = 1.23;
  TraceWriter w(TraceStyle{});
  std::string error;
  ASSERT_TRUE(w.Type("hi", error)) << error;
  w.Stroke({BR, TR, BL, TR});  // mouse mode
  w.Hold(kLeft, kUp, 3000);    // into the top left corner of the screen, whatever it was
  w.Hold(kRight, kDown, 350);  // to about (200, 200): inside the receiver
  w.Hold(2.96, 2.79, 300);
  w.Hold(2.96, 2.79, 100, 5.0);  // a click there
  w.Hold(2.96, 2.79, 300);
  // To the middle of our square, centred on the screen: x first, then y.
  const int toX = screenW / 2 - 200, toY = screenH / 2 + 10 - 200;
  w.Hold(kRight, 2.79, static_cast<std::uint32_t>(toX / 3 * 5));
  w.Hold(2.96, kDown, static_cast<std::uint32_t>(toY / 3 * 5));
  w.Hold(2.96, 2.79, 300);
  w.Hold(2.96, 2.79, 100, 5.0);  // a click on the square: text mode
  w.Hold(2.96, 2.79, 300);
  ASSERT_TRUE(w.Type("ok", error)) << error;
  const std::string trace = Write("joystick-only.trace", w.Finish());

  Process tavrel(Tavrel({"--source", "replay:" + trace, "--output", "xtest"}));
  ASSERT_NE(desktop.Find("Tavrel"), 0u) << tavrel.Err();
  EXPECT_EQ(receiver.Typed(2, 10000), "hi");
  ASSERT_NE(desktop.Find("Tavrel - Mouse mode", 10000), 0u) << "the command stroke";
  std::string others;
  EXPECT_EQ(receiver.Typed(2, 15000, &others), "ok");
  // One click, inside the receiver; the one on our square went to us.
  int x = -1, y = -1;
  ASSERT_EQ(std::sscanf(others.c_str(), "button 1 %d %d", &x, &y), 2) << others;
  EXPECT_GT(x, 50);
  EXPECT_LT(x, 400);
  EXPECT_GT(y, 50);
  EXPECT_LT(y, 400);
  EXPECT_EQ(others.find("button", others.find("button") + 1), std::string::npos) << others;
  EXPECT_NE(desktop.Find("Tavrel"), 0u) << "back in text mode";
  EXPECT_EQ(desktop.HeldDown(), "");

  desktop.Close(desktop.Find("Tavrel"));
  EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
  ExpectNoSanitizerReport(tavrel);
  EXPECT_EQ(desktop.HeldDown(), "");
}

TEST_F(WindowProgram, ABoxOfOursHasTheKeyboardOnlyWhileOpenThenGivesItBack) {
  Receiver receiver(true);
  ASSERT_EQ(receiver.Line(), "ready");
  const Window focused = desktop.Focus();
  Process tavrel(AtRest());
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << tavrel.Err();
  struct Box {
    const char* title;
    KeySym answer;
  };
  // Cancel; then Yes, which with nothing traced says so in a second box.
  const std::vector<std::vector<Box>> rounds{{{"Trace Square", XK_Escape}},
                                             {{"Trace Square", XK_Return}, {"tavrel", XK_Return}}};
  for (const std::vector<Box>& boxes : rounds) {
    desktop.Click(w, 15, 8);
    desktop.Key(XK_d);  // File > Define Square
    for (const Box& box : boxes) {
      SCOPED_TRACE(box.title);
      const Window shown = desktop.Find(box.title);
      ASSERT_NE(shown, 0u);
      usleep(300 * 1000);
      EXPECT_NE(desktop.Focus(), focused);  // typing goes to the box now
      EXPECT_TRUE(desktop.StackedAbove(shown, w)) << "under the main window, which stays on top";
      desktop.Key(box.answer);
      for (int i = 0; i < 50 && desktop.Shown(box.title); ++i) usleep(100 * 1000);
      ASSERT_FALSE(desktop.Shown(box.title));
    }
    usleep(300 * 1000);
    EXPECT_EQ(desktop.Focus(), focused);
  }
  desktop.Close(w);
  EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
  ExpectNoSanitizerReport(tavrel);
}

// Above the others while View > Always on Top is checked, as it is at the
// start, and an ordinary window when not; the keyboard stays with the
// application throughout.
TEST_F(WindowProgram, StaysAboveOtherWindowsUnlessToldNotAndNeverTakesTheKeyboard) {
  Receiver receiver(true);
  ASSERT_EQ(receiver.Line(), "ready");
  const Window focused = desktop.Focus();
  Process tavrel(AtRest());
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << tavrel.Err();
  EXPECT_TRUE(desktop.HasState(w, "_NET_WM_STATE_ABOVE", true));
  desktop.Click(w, 60, 200);
  EXPECT_EQ(desktop.Focus(), focused);
  for (const bool above : {false, true}) {
    SCOPED_TRACE(above ? "checked again" : "unchecked");
    desktop.Click(w, 15, 8);  // File, then over to View
    for (int i = 0; i < 3; ++i) desktop.Key(XK_Right);
    desktop.Key(XK_a);
    EXPECT_EQ(desktop.HasState(w, "_NET_WM_STATE_ABOVE", above), above);
    EXPECT_TRUE(desktop.Shown("Tavrel")) << "the window was unmapped";
    usleep(300 * 1000);
    EXPECT_EQ(desktop.Focus(), focused);
    desktop.Click(w, 60, 200);
    EXPECT_EQ(desktop.Focus(), focused);
  }
  const Window cover = desktop.Cover();
  usleep(500 * 1000);
  EXPECT_TRUE(desktop.StackedAbove(w, cover));
  desktop.Destroy(cover);
  desktop.Close(w);
  EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
  ExpectNoSanitizerReport(tavrel);
}

// Every way the window ends: the program exits 0 and leaves nothing behind.
TEST_F(WindowProgram, EndsCleanlyHoweverTheWindowIsClosed) {
  const std::string trace = Write("rest.trace", "0 2.96 2.79 0\n");
  struct Ending {
    const char* name;
    bool afterSettling;
    void (*close)(Desktop&, Window, Process&);
  };
  const Ending endings[] = {
      {"close button while the wait box is up", false,
       [](Desktop& d, Window w, Process&) { d.Close(w); }},
      {"close button", true, [](Desktop& d, Window w, Process&) { d.Close(w); }},
      {"File > Exit, by its access key", true,
       [](Desktop& d, Window w, Process&) {
         d.Click(w, 15, 8);
         d.Key(XK_x);
       }},
      {"Ctrl+C in the terminal", true, [](Desktop&, Window, Process& p) { p.Signal(SIGINT); }},
      {"the terminal closed", true, [](Desktop&, Window, Process& p) { p.Signal(SIGHUP); }},
      {"Ctrl+\\ in the terminal", true, [](Desktop&, Window, Process& p) { p.Signal(SIGQUIT); }},
      {"Ctrl+C while the Trace Square box is open", true,
       [](Desktop& d, Window w, Process& p) {
         d.Click(w, 15, 8);
         d.Key(XK_d);
         ASSERT_NE(d.Find("Trace Square"), 0u);
         p.Signal(SIGINT);
       }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    Process tavrel(Tavrel({"--source", "replay:" + trace, "--output", "none"}));
    const Window w = desktop.Find("Tavrel");
    ASSERT_NE(w, 0u) << tavrel.Err();
    ASSERT_NE(desktop.Find("Please wait..."), 0u);
    if (e.afterSettling) {
      for (int i = 0; i < 100 && desktop.Shown("Please wait..."); ++i) usleep(100 * 1000);
      ASSERT_FALSE(desktop.Shown("Please wait..."));
    }
    e.close(desktop, w, tavrel);
    EXPECT_EQ(tavrel.Wait(10000), 0) << tavrel.Err();
    EXPECT_FALSE(desktop.Shown("Tavrel"));
    EXPECT_FALSE(desktop.Shown("Please wait..."));
    EXPECT_FALSE(desktop.Shown("Trace Square"));
    ExpectNoSanitizerReport(tavrel);
  }
}

// One window a session: a second start (the login's autostart and the
// menu) brings the first to the front and goes without opening the stick;
// the lock of one that was killed stands in nobody's way.
TEST_F(WindowProgram, ASecondStartRaisesTheFirstAndGoes) {
  const std::filesystem::path runtime = temp.path / "runtime";
  std::filesystem::create_directories(runtime);
  const std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime.string()};
  const std::string trace = Write("rest.trace", "0 2.96 2.79 0\n");
  Process first(Tavrel({"--source", "replay:" + trace, "--output", "none"}), {}, env);
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << first.Err();
  // Not always on top, as View > Always on Top unchecked leaves it: the
  // manager is asked as a pager would, once it has taken the window's own
  // request (or it would take that one after ours).
  for (int i = 0; i < 100 && !desktop.Framed(w); ++i) usleep(50 * 1000);
  ASSERT_TRUE(desktop.HasState(w, "_NET_WM_STATE_ABOVE", true));
  desktop.DropAbove(w);
  ASSERT_FALSE(desktop.HasState(w, "_NET_WM_STATE_ABOVE", false));
  // The window raises itself as the wait box goes, once the stick has
  // settled: covered before that, it would come back over the cover.
  for (int i = 0; i < 100 && desktop.Shown("Please wait..."); ++i) usleep(100 * 1000);
  ASSERT_FALSE(desktop.Shown("Please wait..."));
  // Until the manager has framed it, the cover sits on top unframed and
  // only seems to be above: its frame may yet go elsewhere.
  const Window cover = desktop.Cover();
  for (int i = 0; i < 100 && !desktop.Framed(cover); ++i) usleep(50 * 1000);
  for (int i = 0; i < 40 && !desktop.StackedAbove(cover, w); ++i) usleep(50 * 1000);
  ASSERT_TRUE(desktop.StackedAbove(cover, w));

  // Its stick does not exist: opening it would fail, with status 1.
  Process second(Tavrel({"--source", "evdev:/nonexistent/event0"}), {}, env);
  EXPECT_EQ(second.Wait(10000), 0) << second.Err();
  EXPECT_EQ(second.Err(), "tavrel: Rondel Tavrel is already running\n");
  for (int i = 0; i < 40 && !desktop.StackedAbove(w, cover); ++i) usleep(50 * 1000);
  EXPECT_TRUE(desktop.StackedAbove(w, cover)) << "the first window was not raised";
  EXPECT_NE(desktop.Focus(), w) << "raised, it took the keyboard";

  first.Signal(SIGKILL);
  first.Wait(10000);
  for (int i = 0; i < 100 && desktop.Shown("Tavrel"); ++i) usleep(50 * 1000);
  Process third(Tavrel({"--source", "replay:" + trace, "--output", "none"}), {}, env);
  const Window again = desktop.Find("Tavrel");
  EXPECT_NE(again, 0u) << third.Err();
  desktop.Close(again);
  EXPECT_EQ(third.Wait(10000), 0) << third.Err();
}

// The settings file of File > Remember Settings at the start: what it
// holds, the command line winning for its run, and a damaged file said
// and left alone.
TEST_F(WindowProgram, StartsWithTheRememberedSettingsUnlessTheCommandLineSaysOtherwise) {
  const std::string trace = Write("rest.trace", "0 2.96 2.79 0\n");
  const std::string kept = "size = 150\nalways-on-top = off\n";
  const std::string settings = Write("settings", kept);
  const struct {
    std::vector<std::string> more;
    int width;
    bool above;
  } rows[] = {{{}, 495, false}, {{"--size", "100"}, 330, false}, {{"--no-settings"}, 330, true}};
  for (const auto& row : rows) {
    std::vector<std::string> args = {"--source", "replay:" + trace, "--output", "none",
                                     "--settings", settings};
    args.insert(args.end(), row.more.begin(), row.more.end());
    SCOPED_TRACE(args.back());
    Process p(Tavrel(args));
    const Window w = desktop.Find("Tavrel");
    ASSERT_NE(w, 0u) << p.Err();
    for (int i = 0; i < 100 && !desktop.Framed(w); ++i) usleep(50 * 1000);
    int width = 0, height = 0;
    desktop.Pixels(w, width, height);
    EXPECT_EQ(width, row.width);
    EXPECT_EQ(desktop.HasState(w, "_NET_WM_STATE_ABOVE", row.above), row.above);
    desktop.Close(w);
    EXPECT_EQ(p.Wait(10000), 0) << p.Err();
    EXPECT_EQ(Said(p), "");
    ExpectNoSanitizerReport(p);
  }
  EXPECT_EQ(temp.Read(settings), kept) << "a start writes nothing";

  const std::string damaged = Write("damaged", "size = 175\n");
  Process p(Tavrel({"--source", "replay:" + trace, "--output", "none", "--settings", damaged}));
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << p.Err();
  EXPECT_NE(desktop.Find("tavrel"), 0u) << "the box that says so";
  desktop.Close(w);
  EXPECT_EQ(p.Wait(10000), 0) << p.Err();
  EXPECT_EQ(Said(p), "tavrel: " + damaged + ":1: size takes 100, 150, 200 or 300, not '175'; its "
                     "settings are not used, and it is left as it is until File > Remember "
                     "Settings is checked again\n");
  EXPECT_EQ(temp.Read(damaged), "size = 175\n");
}

TEST_F(WindowProgram, JoystickFailingWhileSettlingSaysWhyOnceAndTheWindowStillCloses) {
  const std::string trace = Write("failing.trace", "0 2.96 2.79 0 -5\n");
  Process tavrel(Tavrel({"--source", "replay:" + trace, "--output", "none"}));
  const Window w = desktop.Find("Tavrel");
  ASSERT_NE(w, 0u) << tavrel.Err();
  // The message box is titled with the program's name.
  EXPECT_NE(desktop.Find("tavrel"), 0u);
  sleep(3);
  EXPECT_FALSE(desktop.Shown("Please wait..."));
  desktop.Close(w);
  EXPECT_EQ(tavrel.Wait(10000), 1);
  // On the real clock the first tick comes about 5 ms after the start.
  const std::string expected = trace + ":1: AI_VRead failed with status -5 at ";
  EXPECT_EQ(tavrel.Err().find(expected), tavrel.Err().rfind(expected)) << tavrel.Err();
  EXPECT_NE(tavrel.Err().find(expected), std::string::npos) << tavrel.Err();
  EXPECT_FALSE(desktop.Shown("tavrel"));
  ExpectNoSanitizerReport(tavrel);
}

}  // namespace
}  // namespace tavrel
