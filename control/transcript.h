// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What was typed, for the window to show under the square: the last
// characters that the records left in the application, as a plain-text
// field would hold them, a backspace taking one away. It passes every
// record on unchanged; it is shown, never saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "output/input_record.h"
#include "output/sinks/text/text_sink.h"

namespace tavrel {

class Transcript : public InputSink {
 public:
  static constexpr std::size_t kCharacters = 40;
  explicit Transcript(InputSink& next) : m_next(next) {}
  void Send(const InputRecord& record) override;
  // The last kCharacters characters in UTF-8, a tab as an arrow and a new
  // line as a return sign, so that one line shows them.
  std::string Shown() const;

 private:
  InputSink& m_next;
  TextSink m_text;
};

// The strip's two lines of `all`, each at most `perLine` characters: the
// newest on the second, as on a page, and each line starting at a word's
// start when a space lets it (a word longer than the line is cut).
void TranscriptLines(std::u32string_view all, std::size_t perLine, std::u32string& top,
                     std::u32string& bottom);

class Canvas;
class CEntryController;

// Two lines of the last characters in the strip under the square, or that
// mouse mode is on; nothing when View > Transcript is off.
void DrawTranscript(Canvas& canvas, const CEntryController& controller, const Transcript& transcript);

}  // namespace tavrel
