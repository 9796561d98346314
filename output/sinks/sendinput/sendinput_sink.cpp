#include "output/sinks/sendinput/sendinput_sink.h"

namespace tavrel {

INPUT SendInputSink::Translate(const InputRecord& r) {
  INPUT in{};
  if (r.type == InputRecord::Type::Keyboard) {
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = r.keyCode;
    in.ki.wScan = 0;
    in.ki.dwFlags = r.keyUp ? KEYEVENTF_KEYUP : 0;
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
  INPUT in = Translate(record);
  SendInput(1, &in, sizeof in);
}

}  // namespace tavrel
