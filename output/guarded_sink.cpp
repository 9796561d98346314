// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/guarded_sink.h"

#include "recognition/letters.h"

namespace tavrel {

// Passes records to the wrapped sink until that reports a failure, and keeps the text that did not
// arrive. Each record enters m_lost first; a working send empties it again, while after a failure
// it collects a bounded tail. Line and Replace both quote that tail through Told, and Replace then
// starts afresh with a new sink.
GuardedSink::GuardedSink(std::string route, std::unique_ptr<InputSink> sink)
    : m_route(std::move(route)), m_sink(std::move(sink)) {}

void GuardedSink::Send(const InputRecord& record) {
  m_lost.Send(record);
  if (m_failure.empty()) {
    m_sink->Send(record);
    // The record that found the failure did not arrive either.
    if (std::string why = m_sink->Failure(); !why.empty()) {
      Fail(std::move(why));
    } else {
      m_lost.KeepLast(0);
    }
    return;
  }
  // Counted one past the told ones: that says whether some were cut.
  m_lost.KeepLast(kToldCharacters + 1);
}

std::string GuardedSink::Failure() {
  // The first reason stays until Replace; a failed sink is not asked again.
  if (m_failure.empty()) {
    if (std::string why = m_sink->Failure(); !why.empty()) Fail(std::move(why));
  }
  return m_failure;
}

void GuardedSink::Fail(std::string reason) { m_failure = std::move(reason); }

std::string GuardedSink::Told(bool& cut) const {
  // m_lost holds one more than is told when there was more.
  std::string_view text = m_lost.Text();
  std::size_t at = text.size();
  // Steps back by characters while `at` counts bytes. With 41 characters held, 40 steps leave `at`
  // above 0, so the oldest is dropped and `cut` is set; with 40 or fewer it reaches 0.
  for (std::size_t kept = 0; at > 0 && kept < kToldCharacters; ++kept) {
    at -= LastCharacterLength(text.substr(0, at));
  }
  cut = at > 0;
  text.remove_prefix(at);
  std::string told;
  for (const char c : text) {
    // Line feeds and tabs are spelled out to keep the message on one line.
    told += c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
  }
  return told;
}

std::string GuardedSink::Line(bool reconnecting) const {
  bool cut = false;
  const std::string told = Told(cut);
  std::string line = "tavrel: --output " + m_route + " stopped typing: " + m_failure + "; ";
  if (told.empty()) {
    line += "nothing written since was lost";
  } else {
    line += (cut ? "not typed, ending with: \"" : "not typed: \"") + told + "\"";
  }
  if (reconnecting) {
    line += "; waiting for it to come back, and what is written until then is dropped";
  }
  return line;
}

std::string GuardedSink::Replace(std::unique_ptr<InputSink> sink) {
  bool cut = false;
  // Must be read before m_lost is emptied below.
  const std::string told = Told(cut);
  m_sink = std::move(sink);
  m_failure.clear();
  m_lost.KeepLast(0);
  std::string line = "tavrel: --output " + m_route + " is back";
  if (!told.empty()) {
    line += (cut ? "; dropped, ending with: \"" : "; dropped: \"") + told + "\"";
  }
  return line;
}

}  // namespace tavrel
