// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// End to end under Xvfb: what the XTest sink sends arrives in another X
// client, the receiver, which holds the focus.
#include <gtest/gtest.h>
// After gtest, which has names that Xlib defines as macros.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "output/event_output.h"
#include "output/sinks/xtest/xtest_sink.h"
#include "tests/fakes/subprocess.h"
#include "tests/fakes/x11_receiver.h"

namespace tavrel {
namespace {

using testing::Receiver;

struct Pos {
  int x, y;
  bool operator==(const Pos&) const = default;
};

class XTestEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under Xvfb (the test command does)";
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(receiver.Line(), "ready");
    std::string error;
    sink = XTestSink::Open(nullptr, error);
    ASSERT_NE(sink, nullptr) << error;
    out = std::make_unique<CEventOutput>(*sink);
  }
  void TearDown() override {
    out.reset();
    sink.reset();
    if (display) XCloseDisplay(display);
  }
  std::vector<std::string> Lines(std::size_t n) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < n; ++i) lines.push_back(receiver.Line());
    return lines;
  }
  Pos Pointer() {
    Window root, child;
    int x, y, wx, wy;
    unsigned mask;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &mask);
    return {x, y};
  }
  // The pointer as the server has it once the sink's requests, which travel
  // on a connection of their own, have been handled (or after 2 s).
  Pos PointerSettledAt(Pos expected) {
    Pos p = Pointer();
    for (int i = 0; i < 200 && !(p == expected); ++i) {
      usleep(10000);
      p = Pointer();
    }
    return p;
  }
  std::vector<KeySym> Bound(KeyCode code) {
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display, code, 1, &perCode);
    std::vector<KeySym> out(syms, syms + perCode);
    XFree(syms);
    return out;
  }
  // Rebinds one keycode to the given keysyms, on our own connection.
  void Bind(KeyCode code, std::vector<KeySym> syms) {
    XChangeKeyboardMapping(display, code, static_cast<int>(syms.size()), syms.data(), 1);
    XSync(display, False);
  }

  Receiver receiver;
  Display* display = nullptr;
  std::unique_ptr<XTestSink> sink;
  std::unique_ptr<CEventOutput> out;
};

std::string Hex(char c) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(c));
  return buf;
}

TEST_F(XTestEndToEnd, EveryCharacterTheTableYieldsArrivesAsItself) {
  std::string text;
  for (char c = 'a'; c <= 'z'; ++c) text += c;
  for (char c = 'A'; c <= 'Z'; ++c) text += c;
  for (char c = '0'; c <= '9'; ++c) text += c;
  text += " .\b\t\n";
  std::vector<std::string> expected;
  for (char c : text) {
    out->SendCharacter(static_cast<signed char>(c));
    if (c >= 'A' && c <= 'Z') expected.push_back("key Shift_L -");
    std::string name(1, c);
    switch (c) {
      case ' ': name = "space"; break;
      case '.': name = "period"; break;
      case '\b': name = "BackSpace"; break;
      case '\t': name = "Tab"; break;
      case '\n': name = "Return"; break;
      default: break;
    }
    expected.push_back("key " + name + " " + Hex(c == '\n' ? '\r' : c));
  }
  EXPECT_EQ(Lines(expected.size()), expected);
}

TEST_F(XTestEndToEnd, MarkerKeysAndBareValuesSendNothing) {
  out->SendCharacter(1);
  out->SendKeyStroke(4);
  out->SendCharacter(0);
  out->SendCharacter(23);
  out->SendCharacter(static_cast<signed char>(231));
  out->SendCharacter('q');  // the next thing to arrive
  EXPECT_EQ(receiver.Line(), "key q 71");
  EXPECT_EQ(receiver.Line(300), "");
}

TEST_F(XTestEndToEnd, PointerMovesByExactlyTheDeltasAndClicksThere) {
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 100, 100);
  XSync(display, False);
  ASSERT_EQ(Pointer(), (Pos{100, 100}));
  // Large steps too: pointer acceleration would show on these.
  const Pos steps[] = {{10, -5}, {-3, 2}, {40, 40}, {1, 0}, {-25, 60}};
  Pos at{100, 100};
  for (const Pos& s : steps) {
    out->MoveMouse(s.x, s.y);
    at = {at.x + s.x, at.y + s.y};
    EXPECT_EQ(PointerSettledAt(at), at) << s.x << "," << s.y;
  }
  out->PressLeftButton();
  out->ReleaseLeftButton();
  EXPECT_EQ(receiver.Line(), "button 1 " + std::to_string(at.x) + " " + std::to_string(at.y));
}

TEST_F(XTestEndToEnd, KeysymMissingFromTheKeymapIsTypedThroughASpareKeycode) {
  const KeyCode period = XKeysymToKeycode(display, XK_period);
  ASSERT_NE(period, 0);
  const std::vector<KeySym> original = Bound(period);
  out->SendCharacter('.');
  EXPECT_EQ(receiver.Line(), "key period 2e");
  Bind(period, std::vector<KeySym>(original.size(), NoSymbol));

  // A Shift tap before the spare is bound, so that a client that has looked
  // up no key yet is told of the change; the second uses the binding.
  out->SendCharacter('.');
  out->SendCharacter('.');
  EXPECT_EQ(Lines(3), (std::vector<std::string>{"key Shift_L -", "key period 2e", "key period 2e"}));

  Bind(period, original);
}

TEST_F(XTestEndToEnd, KeysymOnTheShiftedLevelIsTypedWithShift) {
  // As on layouts whose digits need Shift: 1 on the second level only.
  const KeyCode one = XKeysymToKeycode(display, XK_1);
  ASSERT_NE(one, 0);
  const std::vector<KeySym> original = Bound(one);
  out->SendCharacter('1');  // the sink has the keymap now, and must see it change
  EXPECT_EQ(receiver.Line(), "key 1 31");
  Bind(one, {XK_ampersand, XK_1});

  out->SendCharacter('1');
  out->SendCharacter('a');  // and Shift is not left down
  EXPECT_EQ(Lines(3), (std::vector<std::string>{"key Shift_L -", "key 1 31", "key a 61"}));

  Bind(one, original);
}

// The whole way: a recorded trace through the headless program into the
// focused X client.
TEST_F(XTestEndToEnd, TheProgramTypesTheDemoIntoTheFocusedClient) {
  const std::string trace = std::string(TAVREL_SOURCE_DIR) + "/examples/demo.trace";
  const testing::RunResult run =
      testing::Run({TAVREL_BIN, "--headless", "--source", "replay:" + trace, "--output", "xtest"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string expected = "Hello from Rondel Tavrel.";
  EXPECT_EQ(receiver.Typed(expected.size()), expected);
  EXPECT_EQ(receiver.Line(200), "");
}

}  // namespace
}  // namespace tavrel
