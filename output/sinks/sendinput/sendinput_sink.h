// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: every record as one INPUT of its own, through SendInput, to the
// window that has the keyboard focus.
#pragma once

#include <windows.h>

#include "output/input_record.h"

namespace tavrel {

class SendInputSink : public InputSink {
 public:
  // The INPUT a record becomes: a keyboard record with its virtual-key
  // code, scan code 0 and KEYEVENTF_KEYUP for a release; a mouse record
  // with dx, dy and one of MOVE, LEFTDOWN and LEFTUP; every time stamp
  // and extra information 0. A character record: virtual key 0, the
  // character as the scan code, and KEYEVENTF_UNICODE (its first UTF-16
  // half, for one beyond U+FFFF).
  static INPUT Translate(const InputRecord& record);
  // One SendInput call (of both UTF-16 halves of a character beyond
  // U+FFFF); what it returns is not looked at.
  void Send(const InputRecord& record) override;
};

}  // namespace tavrel
