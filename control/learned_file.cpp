// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/learned_file.h"

#include "language/language.h"

#include <filesystem>
#include <system_error>

#include "control/atomic_file.h"
#include "recognition/text_file.h"

namespace tavrel {

LearnedFile::~LearnedFile() {
  std::string error;
  if (!Save(error) && onError) onError(error);
}

bool LearnedFile::Open(std::string& error) {
  if (m_open) return true;
  std::error_code ec;
  if (!std::filesystem::exists(m_path, ec) && !ec) {
    m_open = true;
    return true;
  }
  std::string text;
  if (!ReadTextFile(m_path, text)) {
    error = TrArgs("Messages", "cannot read the learned words %1", {m_path});
    return false;
  }
  if (!LearnedWords::Parse(text, m_path, m_words, error)) {
    error += Tr("Messages", "; nothing is learned, and the file is left as it is");
    return false;
  }
  m_open = true;
  return true;
}

void LearnedFile::Tick(std::uint32_t nowMs) {
  if (!m_open) return;
  m_dirty = m_words.TakeChanged() || m_dirty;
  if (!m_dirty || nowMs - m_savedAt < kSaveEveryMs) return;
  m_savedAt = nowMs;
  std::string error;
  if (!Save(error) && onError && !m_failing) {
    m_failing = true;
    onError(error);
  }
}

bool LearnedFile::Save(std::string& error) {
  if (!m_open) return true;
  m_dirty = m_words.TakeChanged() || m_dirty;
  if (!m_dirty) return true;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string reason;
  if (!WriteFileAtomically(m_path, m_words.Format(), reason)) {
    error = TrArgs("Messages", "cannot write the learned words %1: %2", {m_path, reason});
    return false;
  }
  m_dirty = false;
  m_failing = false;
  return true;
}

bool LearnedFile::Forget(std::string& error) {
  if (!m_open) return true;
  m_words.Forget();
  m_dirty = true;
  return Save(error);
}

}  // namespace tavrel
