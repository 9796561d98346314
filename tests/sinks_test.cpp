// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "output/event_output.h"
#include "output/guarded_sink.h"
#include "output/sinks/print/print_sink.h"
#include "output/sinks/text/text_sink.h"
#include "output/sinks/keymap/keymap.h"
#include "output/sinks/uinput/uinput_sink.h"

namespace tavrel {
namespace {

TEST(PrintSink, OneLinePerRecordStampedWithTheCallersTime) {
  std::ostringstream out;
  std::uint32_t now = 2765;
  PrintSink sink(out, [&] { return now; });
  CEventOutput events(sink);
  events.SendCharacter(1);
  now = 3000;
  events.SendCharacter(static_cast<signed char>(231));
  now = 3120;
  events.MoveMouse(-3, 2);
  now = 3125;
  events.PressLeftButton();
  now = 4294967295u;
  events.ReleaseLeftButton();
  events.MoveMouse(INT32_MIN, INT32_MAX);
  now = 5000;
  events.SendAnyCharacter(0xE9);
  events.SendAnyCharacter(0x1F600);
  EXPECT_EQ(out.str(),
            "2765 key down 0x0001\n"
            "2765 key up 0x0001\n"
            "3000 key down 0xFFE7\n"
            "3000 key up 0xFFE7\n"
            "3120 mouse move -3 2\n"
            "3125 mouse left down\n"
            "4294967295 mouse left up\n"
            "4294967295 mouse move -2147483648 2147483647\n"
            "5000 key down U+00E9\n"
            "5000 key up U+00E9\n"
            "5000 key down U+1F600\n"
            "5000 key up U+1F600\n");
}

TEST(TextSink, WhatTheRecordsLeaveInAPlainTextField) {
  struct Row {
    std::string typed;  // characters for SendCharacter, in order
    std::string text;
  } rows[] = {
      {"Hello world.", "Hello world."},
      {"abc\b\bz", "az"},
      {"\b\bx", "x"},                 // backspace on an empty field does nothing
      {"a\tb\nc", "a\tb\nc"},         // tab, and line feed through Return
      {"09 ", "09 "},
      {std::string("x\0y\1\x17\xE7z", 7), "xyz"},  // markers and bare values type nothing
  };
  for (const Row& r : rows) {
    TextSink sink;
    CEventOutput out(sink);
    for (char c : r.typed) out.SendCharacter(static_cast<signed char>(c));
    out.MoveMouse(5, 5);
    out.PressLeftButton();
    EXPECT_EQ(sink.Text(), r.text) << r.typed;
  }
  // Any other character as itself; a backspace takes a whole one away.
  TextSink sink;
  CEventOutput out(sink);
  for (const char32_t c : U"Grü\bße, ça va? ¿€\b!") {
    if (c != 0) out.SendAnyCharacter(c);
  }
  EXPECT_EQ(sink.Text(), "Grße, ça va? ¿!");
}

// A route whose compositor can be killed between two records: from then on
// it takes records and delivers none, as a dead socket would.
class DyingSink : public InputSink {
 public:
  explicit DyingSink(TextSink& field) : m_field(field) {}
  void Send(const InputRecord& r) override {
    if (!dead) m_field.Send(r);
  }
  std::string Failure() override { return dead ? "the compositor closed the connection" : ""; }
  bool dead = false;

 private:
  TextSink& m_field;
};

TEST(GuardedSink, AFailedRouteTypesNoMoreAndTheLineTellsWhatDidNotArrive) {
  const std::string forty = "0123456789012345678901234567890123456789";
  struct Row {
    std::string before, after;  // written before the compositor dies, and after
    std::string line;
  } rows[] = {
      {"Hello", " world.",
       "tavrel: --output wlroots stopped typing: the compositor closed the connection; not typed: "
       "\" world.\""},
      // Nothing sent since: the look once a second finds it.
      {"Hello", "",
       "tavrel: --output wlroots stopped typing: the compositor closed the connection; nothing "
       "written since was lost"},
      {"Hi", "ab" + forty,
       "tavrel: --output wlroots stopped typing: the compositor closed the connection; not typed, "
       "ending with: \"" + forty + "\""},
      // Still one line; a backspace takes back what it did not send either.
      {"Hi", "x\b1\n2",
       "tavrel: --output wlroots stopped typing: the compositor closed the connection; not typed: "
       "\"1\\n2\""},
  };
  for (const Row& r : rows) {
    TextSink field;
    auto dying = std::make_unique<DyingSink>(field);
    DyingSink& route = *dying;
    GuardedSink guard("wlroots", std::move(dying));
    CEventOutput out(guard);
    for (char c : r.before) out.SendCharacter(static_cast<signed char>(c));
    EXPECT_EQ(guard.Failure(), "");
    route.dead = true;
    for (char c : r.after) out.SendCharacter(static_cast<signed char>(c));
    EXPECT_EQ(guard.Failed().empty(), r.after.empty()) << "seen at the first record after";
    EXPECT_EQ(guard.Failure(), "the compositor closed the connection");
    EXPECT_EQ(guard.Line(false), r.line);
    EXPECT_EQ(field.Text(), r.before);
  }
}

TEST(GuardedSink, BackAfterAFailureItTypesOnlyWhatComesNext) {
  TextSink field, again;
  auto first = std::make_unique<DyingSink>(field);
  first->dead = true;
  GuardedSink guard("kwin", std::move(first));
  CEventOutput out(guard);
  out.SendCharacter('a');
  EXPECT_EQ(guard.Line(true),
            "tavrel: --output kwin stopped typing: the compositor closed the connection; not typed: "
            "\"a\"; waiting for it to come back, and what is written until then is dropped");
  // Written while it is gone: said, never typed.
  out.SendCharacter('b');
  EXPECT_EQ(guard.Replace(std::make_unique<DyingSink>(again)),
            "tavrel: --output kwin is back; dropped: \"ab\"");
  EXPECT_EQ(guard.Failure(), "");
  out.SendCharacter('c');
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(again.Text(), "c");
}

struct Ev {
  unsigned short type, code;
  int value;
  bool operator==(const Ev&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Ev& e) {
  return o << "{" << e.type << "," << e.code << "," << e.value << "}";
}

std::vector<Ev> Translated(UinputSink::Translator& t, const InputRecord& r) {
  std::vector<input_event> events;
  t.Translate(r, events);
  std::vector<Ev> got;
  for (const input_event& e : events) got.push_back({e.type, e.code, e.value});
  return got;
}

std::unique_ptr<Keymap> Layout(const char* layout, const char* variant = "") {
  std::string error;
  auto k = Keymap::FromNames(layout, variant, error);
  EXPECT_NE(k, nullptr) << error;
  return k;
}

constexpr Ev kSyn{EV_SYN, SYN_REPORT, 0};
Ev Down(unsigned short key) { return {EV_KEY, key, 1}; }
Ev Up(unsigned short key) { return {EV_KEY, key, 0}; }

TEST(UinputSink, RecordsBecomeEvdevEventsClosedBySynReport) {
  UinputSink::Translator t(Layout("us"));
  struct Row {
    InputRecord record;
    std::vector<Ev> events;
  } rows[] = {
      {InputRecord::Key(0x41, false), {Down(KEY_A), kSyn}},
      {InputRecord::Key(0x41, true), {Up(KEY_A), kSyn}},
      {InputRecord::Key(0x5A, false), {Down(KEY_Z), kSyn}},
      {InputRecord::Key(0x30, false), {Down(KEY_0), kSyn}},
      {InputRecord::Key(0x39, false), {Down(KEY_9), kSyn}},
      {InputRecord::Key(0x20, false), {Down(KEY_SPACE), kSyn}},
      {InputRecord::Key(0x08, false), {Down(KEY_BACKSPACE), kSyn}},
      {InputRecord::Key(0x09, false), {Down(KEY_TAB), kSyn}},
      {InputRecord::Key(0x0D, false), {Down(KEY_ENTER), kSyn}},
      {InputRecord::Key(0x6E, false), {Down(KEY_DOT), kSyn}},
      // Our Shift is state: the capital finds its own modifier.
      {InputRecord::Key(0x10, false), {}},
      {InputRecord::Key(0x51, false), {Down(KEY_LEFTSHIFT), kSyn, Down(KEY_Q), kSyn, Up(KEY_LEFTSHIFT), kSyn}},
      {InputRecord::Key(0x10, true), {}},
      {InputRecord::Key(0x51, true), {Up(KEY_Q), kSyn}},
      {InputRecord::Key(1, false), {}},
      {InputRecord::Key(4, true), {}},
      {InputRecord::Key(5, false), {}},
      {InputRecord::Key(0x17, false), {}},
      {InputRecord::Key(0xFFE7, false), {}},
      {InputRecord::Mouse(MouseAction::Move, -3, 2), {{EV_REL, REL_X, -3}, {EV_REL, REL_Y, 2}, kSyn}},
      {InputRecord::Mouse(MouseAction::Move, 0, 4), {{EV_REL, REL_Y, 4}, kSyn}},
      {InputRecord::Mouse(MouseAction::Move, 0, 0), {}},
      {InputRecord::Mouse(MouseAction::LeftDown), {Down(BTN_LEFT), kSyn}},
      {InputRecord::Mouse(MouseAction::LeftUp), {Up(BTN_LEFT), kSyn}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Translated(t, r.record), r.events) << r.record.keyCode << " " << r.record.dx;
  }
}

TEST(UinputSink, EveryLayoutTypesTheCharacterMeant) {
  // Key downs, as a typist of that layout presses them.
  struct Row {
    const char* layout;
    const char* variant;
    std::uint16_t code;
    bool shift;
    std::vector<Ev> events;
  } rows[] = {
      {"de", "", 0x59, false, {Down(KEY_Z), kSyn}},  // y and z swap
      {"de", "", 0x5A, false, {Down(KEY_Y), kSyn}},
      {"de", "", 0x5A, true, {Down(KEY_LEFTSHIFT), kSyn, Down(KEY_Y), kSyn, Up(KEY_LEFTSHIFT), kSyn}},
      {"de", "", 0x6E, false, {Down(KEY_DOT), kSyn}},
      {"fr", "", 0x41, false, {Down(KEY_Q), kSyn}},
      {"fr", "", 0x4D, false, {Down(KEY_SEMICOLON), kSyn}},
      // Digits and the full stop are shifted on AZERTY.
      {"fr", "", 0x31, false, {Down(KEY_LEFTSHIFT), kSyn, Down(KEY_1), kSyn, Up(KEY_LEFTSHIFT), kSyn}},
      {"fr", "", 0x6E, false, {Down(KEY_LEFTSHIFT), kSyn, Down(KEY_COMMA), kSyn, Up(KEY_LEFTSHIFT), kSyn}},
      {"us", "dvorak", 0x53, false, {Down(KEY_SEMICOLON), kSyn}},
      {"us", "dvorak", 0x6E, false, {Down(KEY_E), kSyn}},
  };
  for (const Row& r : rows) {
    UinputSink::Translator t(Layout(r.layout, r.variant));
    if (r.shift) Translated(t, InputRecord::Key(0x10, false));
    EXPECT_EQ(Translated(t, InputRecord::Key(r.code, false)), r.events)
        << r.layout << ":" << r.variant << " " << r.code;
  }
}

TEST(UinputSink, CharactersTypeThroughTheLayoutOrAreLeftOutSayingSoOnce) {
  const auto down = [](char32_t c) { return InputRecord::Char(c, false); };
  UinputSink::Translator fr(Layout("fr"));
  EXPECT_EQ(Translated(fr, down(0xE9)), (std::vector<Ev>{Down(KEY_2), kSyn}));  // é
  EXPECT_EQ(Translated(fr, InputRecord::Char(0xE9, true)), (std::vector<Ev>{Up(KEY_2), kSyn}));
  EXPECT_EQ(Translated(fr, down(',')), (std::vector<Ev>{Down(KEY_M), kSyn}));
  UinputSink::Translator de(Layout("de"));
  EXPECT_EQ(Translated(de, down('@')),
            (std::vector<Ev>{Down(KEY_RIGHTALT), kSyn, Down(KEY_Q), kSyn, Up(KEY_RIGHTALT), kSyn}));
  testing::internal::CaptureStderr();
  UinputSink::Translator us(Layout("us"));
  EXPECT_EQ(Translated(us, down(0xF8)), std::vector<Ev>{});
  EXPECT_EQ(Translated(us, InputRecord::Char(0xF8, true)), std::vector<Ev>{});
  EXPECT_EQ(Translated(us, down(0xE9)), std::vector<Ev>{});
  EXPECT_EQ(Translated(us, down('?')),
            (std::vector<Ev>{Down(KEY_LEFTSHIFT), kSyn, Down(KEY_SLASH), kSyn, Up(KEY_LEFTSHIFT), kSyn}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tavrel: --output uinput cannot type U+00F8 (\xC3\xB8): the keyboard layout in use has "
            "no key for it; it and every character like it are left out\n");
}

TEST(UinputSink, OpenFailureSaysWhyAndHowToFixIt) {
  std::string error;
  EXPECT_EQ(UinputSink::Open(Layout("us"), error, "/nonexistent/uinput"), nullptr);
  EXPECT_NE(error.find("cannot open /nonexistent/uinput: No such file or directory"),
            std::string::npos) << error;
  EXPECT_NE(error.find("modprobe uinput"), std::string::npos) << error;
  EXPECT_NE(error.find(UinputSink::kModulesLoad), std::string::npos) << error;

  const std::string denied = UinputSink::OpenError(EACCES, "/dev/uinput");
  EXPECT_NE(denied.find("Permission denied"), std::string::npos) << denied;
  EXPECT_NE(denied.find(UinputSink::kUdevRule), std::string::npos) << denied;
}

}  // namespace
}  // namespace tavrel
