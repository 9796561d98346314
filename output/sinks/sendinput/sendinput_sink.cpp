// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/sendinput/sendinput_sink.h"

namespace tavrel {

INPUT SendInputSink::Translate(const InputRecord& r) {
  INPUT in{};
  if (r.type == InputRecord::Type::Keyboard) {
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = r.keyCode;
    in.ki.wScan = 0;
    in.ki.dwFlags = r.keyUp ? KEYEVENTF_KEYUP : 0;
    if (r.character != 0) {
      const char32_t c = r.character;
      in.ki.wScan = static_cast<WORD>(c > 0xFFFF ? 0xD800 + ((c - 0x10000) >> 10) : c);
      in.ki.dwFlags |= KEYEVENTF_UNICODE;
    }
    in.ki.time = 0;
    in.ki.dwExtraInfo = 0;
    return in;
  }
  in.type = INPUT_MOUSE;
  in.mi.dx = r.dx;
  in.mi.dy = r.dy;
  in.mi.mouseData = 0;
  switch (r.action) {
    case MouseAction::Move: in.mi.dwFlags = MOUSEEVENTF_MOVE; break;
    case MouseAction::LeftDown: in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN; break;
    case MouseAction::LeftUp: in.mi.dwFlags = MOUSEEVENTF_LEFTUP; break;
  }
  in.mi.time = 0;
  in.mi.dwExtraInfo = 0;
  return in;
}

void SendInputSink::Send(const InputRecord& record) {
  INPUT in[2] = {Translate(record), {}};
  UINT count = 1;
  if (record.type == InputRecord::Type::Keyboard && record.character > 0xFFFF) {
    in[1] = in[0];
    in[1].ki.wScan = static_cast<WORD>(0xDC00 + ((record.character - 0x10000) & 0x3FF));
    count = 2;
  }
  SendInput(count, in, sizeof in[0]);
}

}  // namespace tavrel
