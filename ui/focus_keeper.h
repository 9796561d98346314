// Keeps the keyboard with the user's application across one of our boxes.
// A box that needs typing takes the keyboard while it is open; when it
// closes, the window manager may hand the keyboard to any window, ours
// included. The keeper notes which window had it when the box opened and
// gives it back when the box has closed.
#pragma once

#include <cstdint>

namespace tavrel {

class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  std::uint32_t m_window;
};

}  // namespace tavrel
