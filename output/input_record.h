// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One synthetic input event, as plain values, and the seam that delivers
// it to the focused application.
#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

// Windows virtual-key codes, which the records carry on every platform.
namespace vk {
inline constexpr std::uint16_t kBackspace = 0x08;
inline constexpr std::uint16_t kTab = 0x09;
inline constexpr std::uint16_t kReturn = 0x0D;
inline constexpr std::uint16_t kShift = 0x10;
inline constexpr std::uint16_t kSpace = 0x20;
inline constexpr std::uint16_t kDecimal = 0x6E;  // the numeric keypad's decimal point
// Markers: sent around gestures, they type nothing.
inline constexpr std::uint16_t kGestureStarted = 1;
inline constexpr std::uint16_t kGestureEnded = 4;
inline constexpr std::uint16_t kNoCharacter = 5;
}  // namespace vk

enum class MouseAction : std::uint8_t { Move, LeftDown, LeftUp };

struct InputRecord {
  enum class Type : std::uint8_t { Keyboard, Mouse };
  Type type = Type::Keyboard;
  // Keyboard: a virtual key, or (keyCode 0) one Unicode character that
  // has no key of its own, as Windows' KEYEVENTF_UNICODE carries it.
  std::uint16_t keyCode = 0;
  char32_t character = 0;
  bool keyUp = false;
  // Mouse
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  MouseAction action = MouseAction::Move;

  static constexpr InputRecord Key(std::uint16_t code, bool up) {
    InputRecord r;
    r.keyCode = code;
    r.keyUp = up;
    return r;
  }
  static constexpr InputRecord Char(char32_t character, bool up) {
    InputRecord r;
    r.character = character;
    r.keyUp = up;
    return r;
  }
  static constexpr InputRecord Mouse(MouseAction action, std::int32_t dx = 0, std::int32_t dy = 0) {
    InputRecord r;
    r.type = Type::Mouse;
    r.action = action;
    r.dx = dx;
    r.dy = dy;
    return r;
  }
  friend constexpr bool operator==(const InputRecord&, const InputRecord&) = default;
};

class InputSink {
 public:
  virtual ~InputSink() = default;
  // One record per call, in order, on the main thread. Nothing comes back:
  // a record the platform refuses is lost and the next one goes out.
  virtual void Send(const InputRecord& record) = 0;
  // What --list-outputs tells beside "yes", such as a protocol's version.
  virtual std::string Detail() const { return {}; }
  // Empty while the route works; once it has failed for good (the
  // compositor gone), one line on why, and from then on. Cheap enough to
  // ask after every record; asked alone, it looks at the route, so that an
  // idle program notices too.
  virtual std::string Failure() { return {}; }
};

}  // namespace tavrel
