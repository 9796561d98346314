// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "output/event_output.h"
#include "output/sinks/recording/recording_sink.h"
#include "output/sinks/sendinput/sendinput_sink.h"

namespace tavrel {
namespace {

// Every field of every record as the Windows input records have them.
TEST(SendInputSink, EachRecordBecomesOneInputWithEveryField) {
  RecordingSink sink;
  CEventOutput output(sink);
  output.SendCharacter('E');
  output.SendCharacter(static_cast<signed char>(231));
  output.MoveMouse(-3, 2);
  output.PressLeftButton();
  output.ReleaseLeftButton();
  const struct {
    WORD vk;
    DWORD flags;
  } keys[] = {{VK_SHIFT, 0}, {0x45, 0}, {0x45, KEYEVENTF_KEYUP}, {VK_SHIFT, KEYEVENTF_KEYUP},
              {0xFFE7, 0}, {0xFFE7, KEYEVENTF_KEYUP}};
  ASSERT_EQ(sink.records.size(), 9u);
  for (std::size_t i = 0; i < 6; ++i) {
    const INPUT in = SendInputSink::Translate(sink.records[i]);
    EXPECT_EQ(in.type, static_cast<DWORD>(INPUT_KEYBOARD));
    EXPECT_EQ(in.ki.wVk, keys[i].vk) << i;
    EXPECT_EQ(in.ki.wScan, 0);
    EXPECT_EQ(in.ki.dwFlags, keys[i].flags) << i;
    EXPECT_EQ(in.ki.time, 0u);
    EXPECT_EQ(in.ki.dwExtraInfo, 0u);
  }
  const struct {
    LONG dx, dy;
    DWORD flags;
  } mouse[] = {{-3, 2, MOUSEEVENTF_MOVE}, {0, 0, MOUSEEVENTF_LEFTDOWN}, {0, 0, MOUSEEVENTF_LEFTUP}};
  for (std::size_t i = 0; i < 3; ++i) {
    const INPUT in = SendInputSink::Translate(sink.records[6 + i]);
    EXPECT_EQ(in.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(in.mi.dx, mouse[i].dx);
    EXPECT_EQ(in.mi.dy, mouse[i].dy);
    EXPECT_EQ(in.mi.mouseData, 0u);
    EXPECT_EQ(in.mi.dwFlags, mouse[i].flags);
    EXPECT_EQ(in.mi.time, 0u);
    EXPECT_EQ(in.mi.dwExtraInfo, 0u);
  }
}

// A character with no key of its own: virtual key 0 and the character as
// the scan code, as KEYEVENTF_UNICODE carries it.
TEST(SendInputSink, ACharacterGoesAsItsUnicode) {
  RecordingSink sink;
  CEventOutput output(sink);
  output.SendAnyCharacter(0xDF);
  ASSERT_EQ(sink.records.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const INPUT in = SendInputSink::Translate(sink.records[i]);
    EXPECT_EQ(in.type, static_cast<DWORD>(INPUT_KEYBOARD));
    EXPECT_EQ(in.ki.wVk, 0);
    EXPECT_EQ(in.ki.wScan, 0xDF);
    EXPECT_EQ(in.ki.dwFlags, i == 0 ? KEYEVENTF_UNICODE : KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  // Beyond U+FFFF: the first UTF-16 half here; Send adds the second.
  EXPECT_EQ(SendInputSink::Translate(InputRecord::Char(0x1F600, false)).ki.wScan, 0xD83D);
}

}  // namespace
}  // namespace tavrel
