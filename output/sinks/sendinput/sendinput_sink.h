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
  // and extra information 0.
  static INPUT Translate(const InputRecord& record);
  // One SendInput call; what it returns is not looked at.
  void Send(const InputRecord& record) override;
};

}  // namespace tavrel
