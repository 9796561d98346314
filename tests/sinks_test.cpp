#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "output/event_output.h"
#include "output/sinks/print/print_sink.h"
#include "output/sinks/text/text_sink.h"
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
  EXPECT_EQ(out.str(),
            "2765 key down 0x0001\n"
            "2765 key up 0x0001\n"
            "3000 key down 0xFFE7\n"
            "3000 key up 0xFFE7\n"
            "3120 mouse move -3 2\n"
            "3125 mouse left down\n"
            "4294967295 mouse left up\n"
            "4294967295 mouse move -2147483648 2147483647\n");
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
}

TEST(UinputSink, RecordsBecomeEvdevEventsClosedBySynReport) {
  struct Ev {
    unsigned short type, code;
    int value;
    bool operator==(const Ev&) const = default;
  };
  struct Row {
    InputRecord record;
    std::vector<Ev> events;
  } rows[] = {
      {InputRecord::Key(0x41, false), {{EV_KEY, KEY_A, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x51, true), {{EV_KEY, KEY_Q, 0}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x5A, false), {{EV_KEY, KEY_Z, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x30, false), {{EV_KEY, KEY_0, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x39, false), {{EV_KEY, KEY_9, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x20, false), {{EV_KEY, KEY_SPACE, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x08, false), {{EV_KEY, KEY_BACKSPACE, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x09, false), {{EV_KEY, KEY_TAB, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x0D, false), {{EV_KEY, KEY_ENTER, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x10, false), {{EV_KEY, KEY_LEFTSHIFT, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(0x6E, false), {{EV_KEY, KEY_DOT, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Key(1, false), {}},
      {InputRecord::Key(4, true), {}},
      {InputRecord::Key(5, false), {}},
      {InputRecord::Key(0x17, false), {}},
      {InputRecord::Key(0xFFE7, false), {}},
      {InputRecord::Mouse(MouseAction::Move, -3, 2),
       {{EV_REL, REL_X, -3}, {EV_REL, REL_Y, 2}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Mouse(MouseAction::Move, 0, 4), {{EV_REL, REL_Y, 4}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Mouse(MouseAction::Move, 0, 0), {}},
      {InputRecord::Mouse(MouseAction::LeftDown), {{EV_KEY, BTN_LEFT, 1}, {EV_SYN, SYN_REPORT, 0}}},
      {InputRecord::Mouse(MouseAction::LeftUp), {{EV_KEY, BTN_LEFT, 0}, {EV_SYN, SYN_REPORT, 0}}},
  };
  std::vector<input_event> events;
  for (const Row& r : rows) {
    UinputSink::Translate(r.record, events);
    std::vector<Ev> got;
    for (const input_event& e : events) got.push_back({e.type, e.code, e.value});
    EXPECT_EQ(got, r.events) << r.record.keyCode << " " << r.record.dx;
  }
}

TEST(UinputSink, OpenFailureSaysWhyAndHowToFixIt) {
  std::string error;
  EXPECT_EQ(UinputSink::Open(error, "/nonexistent/uinput"), nullptr);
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
