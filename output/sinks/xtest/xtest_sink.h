// Delivers records to the focused X11 client through XTest. Keys go by
// keysym through the current keymap, so any layout types the right
// character.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "output/input_record.h"

struct _XDisplay;

namespace tavrel {

class XTestSink : public InputSink {
 public:
  // Connects to `display` (nullptr: $DISPLAY). On failure returns nullptr
  // and says in `error` what failed and how to fix it.
  static std::unique_ptr<XTestSink> Open(const char* display, std::string& error);
  ~XTestSink() override;
  XTestSink(const XTestSink&) = delete;
  XTestSink& operator=(const XTestSink&) = delete;

  void Send(const InputRecord& record) override;

 private:
  explicit XTestSink(_XDisplay* display) : m_display(display) {}
  void SendKey(unsigned long keysym, bool up);
  void RefreshKeymap();
  // A keycode bound to nothing, for keysyms the keymap lacks; 0 if none.
  unsigned FindSpareKeycode();

  _XDisplay* m_display;
  bool m_shiftHeld = false;  // by our own Shift records
  // While a level-1 keysym is down we hold Shift for it.
  bool m_shiftAdded = false;
  unsigned m_spareKeycode = 0;
  unsigned long m_spareKeysym = 0;  // what the spare keycode is bound to now
  int m_xkbEvent = -1;  // the keyboard extension's event type; -1 without it
  int m_group = 0;      // the keyboard group in force, as the server last said
};

}  // namespace tavrel
