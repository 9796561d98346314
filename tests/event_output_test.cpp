// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "output/event_output.h"
#include "output/sinks/recording/recording_sink.h"

namespace tavrel {

// Readable failures.
void PrintTo(const InputRecord& r, std::ostream* os) {
  // Key codes are printed in hexadecimal, so Down(65) reads "key down 41". The base stays set on a
  // stream, so it is put back to decimal for whatever is printed next.
  if (r.type == InputRecord::Type::Keyboard) {
    *os << "key " << (r.keyUp ? "up " : "down ") << std::hex << r.keyCode << std::dec;
  } else {
    *os << "mouse " << static_cast<int>(r.action) << " " << r.dx << " " << r.dy;
  }
}

namespace {

using Records = std::vector<InputRecord>;
// The flag says whether the key goes up, so false is a press.
InputRecord Down(std::uint16_t c) { return InputRecord::Key(c, false); }
InputRecord Up(std::uint16_t c) { return InputRecord::Key(c, true); }

// Each call has its own sink, so the records are those of this one character.
Records Character(signed char code) {
  RecordingSink sink;
  CEventOutput(sink).SendCharacter(code);
  return sink.records;
}

TEST(EventOutput, CharactersMapInOrderOnTheSignedCode) {
  struct Row {
    // An int, so that codes can be written as they are reckoned: 231 - 256 is -25. As a signed
    // char widened to 16 bits it becomes 65536 - 25, or 0xFFE7, where an unsigned reading would
    // give 0x00E7.
    int code;
    Records records;
  } rows[] = {
      {'a', {Down(65), Up(65)}},
      {'z', {Down(90), Up(90)}},
      {'A', {Down(0x10), Down(65), Up(65), Up(0x10)}},
      {'Z', {Down(0x10), Down(90), Up(90), Up(0x10)}},
      {64, {Down(64), Up(64)}},    // the neighbours of the letter ranges pass through
      {'[', {Down(91), Up(91)}},
      {96, {Down(96), Up(96)}},
      {'{', {Down(123), Up(123)}},
      {'.', {Down(0x6E), Up(0x6E)}},
      {0, {Down(5), Up(5)}},       // no character: the marker
      {1, {Down(1), Up(1)}},       // gesture started
      {'\b', {Down(8), Up(8)}},
      {'\t', {Down(9), Up(9)}},
      {' ', {Down(32), Up(32)}},
      {'0', {Down(48), Up(48)}},
      {'9', {Down(57), Up(57)}},
      {'\n', {Down(0x0D), Up(0x0D)}},  // line feed presses Return
      {23, {Down(0x0017), Up(0x0017)}},
      {231 - 256, {Down(0xFFE7), Up(0xFFE7)}},
      {-128, {Down(0xFF80), Up(0xFF80)}},
  };
  for (const Row& r : rows) EXPECT_EQ(Character(static_cast<signed char>(r.code)), r.records) << r.code;
}

TEST(EventOutput, GesturesAsTheFocusedApplicationReceivesThem) {
  struct Row {
    // Only the third step differs between rows; the start marker and key 4 come before it each
    // time.
    signed char character;
    Records records;
  } rows[] = {
      {'e', {Down(1), Up(1), Down(4), Up(4), Down(69), Up(69)}},
      {'E', {Down(1), Up(1), Down(4), Up(4), Down(0x10), Down(69), Up(69), Up(0x10)}},
      {0, {Down(1), Up(1), Down(4), Up(4), Down(5), Up(5)}},
      {' ', {Down(1), Up(1), Down(4), Up(4), Down(32), Up(32)}},
  };
  for (const Row& r : rows) {
    RecordingSink sink;
    CEventOutput out(sink);
    out.SendCharacter(1);
    // Sent as a plain key, without the mapping characters go through.
    out.SendKeyStroke(4);
    out.SendCharacter(r.character);
    EXPECT_EQ(sink.records, r.records) << static_cast<int>(r.character);
  }
}

TEST(EventOutput, MouseRecordsCarryOneActionEach) {
  RecordingSink sink;
  CEventOutput out(sink);
  out.MoveMouse(-3, 2);
  out.PressLeftButton();
  out.ReleaseLeftButton();
  // The code 0x41 is also 'A', but a key stroke gets no shift around it, as the character would.
  // Sharing one sink with the mouse shows that the order of the calls is kept.
  out.SendKeyStroke(0x41);
  EXPECT_EQ(sink.records, (Records{InputRecord::Mouse(MouseAction::Move, -3, 2),
                                   InputRecord::Mouse(MouseAction::LeftDown, 0, 0),
                                   InputRecord::Mouse(MouseAction::LeftUp, 0, 0), Down(0x41),
                                   Up(0x41)}));
}

}  // namespace
}  // namespace tavrel
