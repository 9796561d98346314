// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window a desktop session: the login's autostart and a start from the
// menu would both read the stick, and type everything twice. The first
// holds a lock that the system lets go of when it ends, however it ends; a
// second asks the first to come to the front, and goes.
#pragma once

#include <ostream>
#include <string>

namespace tavrel {

inline constexpr const char* kAlreadyRunning = "Rondel Tavrel is already running";

class SingleInstance {
 public:
  // For the desktop session of this process (on Linux its display, so that
  // two sessions of one user each have theirs).
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another instance holds the session: it has been asked to
  // come to the front. True also when no lock can be had (no runtime
  // folder, or a refused one), so that nobody is kept from typing; `note`
  // then says why, where something failed.
  bool First(std::string& note);
  // First, saying on `err` what there is to say: false when the program is
  // to end, as another window has the session.
  bool Claim(std::ostream& err) {
    std::string note;
    if (!First(note)) {
      err << "tavrel: " << kAlreadyRunning << "\n";
      return false;
    }
    if (!note.empty()) err << "tavrel: " << note << "\n";
    return true;
  }
  // The first's: readable when a later one asks; then TakeRequest.
  int RequestFd() const { return m_listen; }
  // True when what came was a request to come to the front.
  bool TakeRequest();

 private:
  std::string m_base;  // the lock's path without its ending
  int m_lock = -1;
  int m_listen = -1;
  void* m_mutex = nullptr;  // Windows: the session's named mutex
};

}  // namespace tavrel
