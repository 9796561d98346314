// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice on the standard phrase set, measured the way text-entry studies
// measure: words per minute, the uncorrected error rate by minimum string
// distance, and the corrected errors (backspaces).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/input_record.h"
#include "output/sinks/text/text_sink.h"

namespace tavrel {

class Clock;

// The fewest insertions, deletions and substitutions that turn a into b.
std::size_t MinimumStringDistance(std::string_view a, std::string_view b);

// One phrase as it was presented and written.
struct PhraseResult {
  std::string presented;
  std::string transcribed;
  double seconds = 0;  // from the first gesture's start to the last character
  std::size_t backspaces = 0;
  // Gestures made for it (the line feed that ends it not counted), and the
  // words among them picked by word completion; 0 where not known (a file
  // saved before they were counted).
  std::size_t strokes = 0;
  std::size_t picks = 0;

  // (characters - 1) / seconds x 60 / 5; 0 for fewer than two characters.
  double WordsPerMinute() const;
  std::size_t Distance() const { return MinimumStringDistance(presented, transcribed); }
  // The distance over the longer of the two lengths, from 0 to 1.
  double ErrorRate() const;
  // Keystrokes per character: strokes over the characters written.
  double StrokesPerCharacter() const;
};

struct SessionSummary {
  std::size_t phrases = 0;
  double wordsPerMinute = 0;  // the mean over the phrases
  double errorRate = 0;       // all distances over all the longer lengths
  std::size_t backspaces = 0;
  double strokesPerCharacter = 0;  // all strokes over all characters; 0 where not known
  std::size_t picks = 0;
};
SessionSummary Summarise(const std::vector<PhraseResult>& results);

// "16.0 wpm, 0.71 strokes a character, 3.4 % uncorrected errors, 1 corrected
// error, 2 words picked", in the C locale's numbers; the strokes where
// known, the picks where there were any.
std::string DescribeResult(const PhraseResult& result);
// "3 phrases: 16.0 wpm, ...".
std::string DescribeSummary(const SessionSummary& summary);

// One row per phrase, with a header; numbers in the C locale's form.
std::string SessionCsv(const std::vector<PhraseResult>& results, const std::string& sessionStart);

// One session read back from CSV.
struct SavedSession {
  std::string start;
  std::vector<PhraseResult> results;
};
// Reads what SessionCsv writes (rows whose session field changes start a
// new session). False, with "LINE: what is wrong" in `error`, for anything
// else; `out` is then left alone.
bool ParseSessionCsv(std::string_view text, std::vector<SavedSession>& out, std::string& error);

// The standard phrase set, built into the program.
const std::vector<std::string>& StandardPhrases();
// The phrases of a text, one a line; blank lines and trailing blanks dropped.
std::vector<std::string> ParsePhrases(std::string_view text);
// A seed for a new order each session.
std::uint64_t NewPhraseSeed();
// The phrases in the order that `seed` gives, the same on every platform.
std::vector<std::string> ShuffledPhrases(std::vector<std::string> phrases, std::uint64_t seed);

// A practice session: takes the keys the user writes, as an input sink,
// instead of the focused application. A line feed ends the phrase (one with
// nothing written is skipped) and shows the next.
class PracticeSession : public InputSink {
 public:
  PracticeSession(std::vector<std::string> phrases, Clock& clock);

  void Send(const InputRecord& record) override;
  // Ends the phrase as a line feed does.
  void NextPhrase();

  const std::string& Phrase() const { return m_phrases[m_index % m_phrases.size()]; }
  std::size_t PhraseNumber() const { return m_results.size() + 1; }
  const std::string& Typed() const { return m_text.Text(); }
  const std::vector<PhraseResult>& Results() const { return m_results; }

  // Runs after every change of what the session shows, and after a phrase
  // has ended with its result.
  std::function<void()> onChange;
  std::function<void(const PhraseResult&)> onPhraseDone;

 private:
  void StartPhrase();
  void FinishGesture();

  std::vector<std::string> m_phrases;
  Clock& m_clock;
  std::size_t m_index = 0;
  TextSink m_text;
  bool m_started = false;  // a gesture of this phrase has begun
  std::uint32_t m_firstMs = 0;
  std::uint32_t m_lastMs = 0;
  std::size_t m_backspaces = 0;
  std::size_t m_strokes = 0, m_picks = 0;
  // Typed since the last gesture ended.
  std::size_t m_gestureCharacters = 0, m_gestureBackspaces = 0;
  std::vector<PhraseResult> m_results;
};

}  // namespace tavrel
