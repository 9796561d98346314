// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the learned words live between runs: a plain text file, read when
// learning starts and written, atomically, once they have changed: at most
// every 30 seconds, when learning stops, and at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "words/learned_words.h"

namespace tavrel {

class LearnedFile {
 public:
  static constexpr std::uint32_t kSaveEveryMs = 30'000;

  explicit LearnedFile(std::string path) : m_path(std::move(path)) {}
  // Written if changed; a failure is said through `onError`.
  ~LearnedFile();
  LearnedFile(const LearnedFile&) = delete;
  LearnedFile& operator=(const LearnedFile&) = delete;

  const std::string& Path() const { return m_path; }
  // Reads the file, once: one not there yet is empty. False, with why
  // ("FILE:LINE: ..." for a damaged one, which is then left alone and
  // never written), and nothing learned.
  bool Open(std::string& error);
  bool IsOpen() const { return m_open; }
  LearnedWords& Words() { return m_words; }

  // After a word may have been learned: writes when the words changed and
  // the last write was long enough ago.
  void Tick(std::uint32_t nowMs);
  // Writes now, when the words changed. False, with why.
  bool Save(std::string& error);
  // Help > Forget Learned Words: nothing learned, and the file emptied.
  bool Forget(std::string& error);

  // A write that failed on a tick or at the end, said once until one
  // succeeds.
  std::function<void(const std::string&)> onError;

 private:
  std::string m_path;
  LearnedWords m_words;
  bool m_open = false;
  bool m_dirty = false;
  bool m_failing = false;
  std::uint32_t m_savedAt = 0;
};

}  // namespace tavrel
