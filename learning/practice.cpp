// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learning/practice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <utility>

#include "joystick/clock.h"
#include "recognition/letters.h"
#include "language/language.h"

namespace tavrel {

extern const char kStandardPhraseText[];  // generated from learning/data/phrases2.txt

namespace {

// Characters, not bytes: a letter with an accent is one character typed.
std::u32string Characters(std::string_view utf8) {
  if (std::optional<std::u32string> c = Utf32(utf8)) return *c;
  return std::u32string(utf8.begin(), utf8.end());
}

std::size_t Length(std::string_view utf8) { return Characters(utf8).size(); }

}  // namespace

std::size_t MinimumStringDistance(std::string_view utf8A, std::string_view utf8B) {
  const std::u32string a = Characters(utf8A), b = Characters(utf8B);
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

double PhraseResult::WordsPerMinute() const {
  const std::size_t length = Length(transcribed);
  if (length < 2 || seconds <= 0) return 0;
  return static_cast<double>(length - 1) / seconds * 60.0 / 5.0;
}

double PhraseResult::ErrorRate() const {
  const std::size_t longer = std::max(Length(presented), Length(transcribed));
  return longer == 0 ? 0 : static_cast<double>(Distance()) / static_cast<double>(longer);
}

SessionSummary Summarise(const std::vector<PhraseResult>& results) {
  SessionSummary s;
  std::size_t distance = 0, longer = 0, strokes = 0, characters = 0;
  for (const PhraseResult& r : results) {
    ++s.phrases;
    s.wordsPerMinute += r.WordsPerMinute();
    distance += r.Distance();
    longer += std::max(Length(r.presented), Length(r.transcribed));
    s.backspaces += r.backspaces;
    s.picks += r.picks;
    strokes += r.strokes;
    characters += Length(r.transcribed);
  }
  if (characters) s.strokesPerCharacter = static_cast<double>(strokes) / static_cast<double>(characters);
  if (s.phrases) s.wordsPerMinute /= static_cast<double>(s.phrases);
  s.errorRate = longer ? static_cast<double>(distance) / static_cast<double>(longer) : 0;
  return s;
}

namespace {

constexpr std::string_view kCsvHeader =
    "session,phrase,presented,transcribed,seconds,characters,wpm,msd,uncorrected_error_rate,"
    "corrected_errors,strokes,picks";
// Files saved before strokes and picks were counted: read as ever.
constexpr std::string_view kOldCsvHeader =
    "session,phrase,presented,transcribed,seconds,characters,wpm,msd,uncorrected_error_rate,"
    "corrected_errors";

// Whatever the process's locale: a point, never a comma.
std::string Fixed(double v, int decimals) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v,
                                       std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

namespace {

std::string Measures(double wpm, double strokesPerCharacter, double errorRate,
                     std::size_t backspaces, std::size_t picks) {
  const std::string b = std::to_string(backspaces), p = std::to_string(picks);
  return TrArgs("Practice", "%1 wpm, ", {Fixed(wpm, 1)}) +
         (strokesPerCharacter > 0 ? TrArgs("Practice", "%1 strokes a character, ", {Fixed(strokesPerCharacter, 2)})
                                  : "") +
         TrArgs("Practice", "%1 % uncorrected errors, ", {Fixed(errorRate * 100, 1)}) +
         (backspaces == 1 ? TrArgs("Practice", "%1 corrected error", {b})
                          : TrArgs("Practice", "%1 corrected errors", {b})) +
         (picks == 0   ? ""
          : picks == 1 ? TrArgs("Practice", ", %1 word picked", {p})
                       : TrArgs("Practice", ", %1 words picked", {p}));
}

}  // namespace

double PhraseResult::StrokesPerCharacter() const {
  return transcribed.empty() ? 0 : static_cast<double>(strokes) / static_cast<double>(Length(transcribed));
}

std::string DescribeResult(const PhraseResult& r) {
  return Measures(r.WordsPerMinute(), r.StrokesPerCharacter(), r.ErrorRate(), r.backspaces, r.picks);
}

std::string DescribeSummary(const SessionSummary& s) {
  return (s.phrases == 1 ? TrArgs("Practice", "%1 phrase: ", {std::to_string(s.phrases)})
                         : TrArgs("Practice", "%1 phrases: ", {std::to_string(s.phrases)})) +
         Measures(s.wordsPerMinute, s.strokesPerCharacter, s.errorRate, s.backspaces, s.picks);
}

std::string SessionCsv(const std::vector<PhraseResult>& results, const std::string& sessionStart) {
  std::string csv = std::string(kCsvHeader) + "\r\n";
  std::size_t number = 0;
  for (const PhraseResult& r : results) {
    csv += CsvField(sessionStart) + "," + std::to_string(++number) + "," + CsvField(r.presented) +
           "," + CsvField(r.transcribed) + "," + Fixed(r.seconds, 3) + "," +
           std::to_string(Length(r.transcribed)) + "," + Fixed(r.WordsPerMinute(), 2) + "," +
           std::to_string(r.Distance()) + "," + Fixed(r.ErrorRate(), 4) + "," +
           std::to_string(r.backspaces) + "," + std::to_string(r.strokes) + "," +
           std::to_string(r.picks) + "\r\n";
  }
  return csv;
}

namespace {

// One CSV record's fields; false for an unclosed quote or text after one.
bool CsvFields(std::string_view line, std::vector<std::string>& fields) {
  fields.assign(1, "");
  bool quoted = false, closed = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
        closed = true;
      }
    } else if (c == ',') {
      fields.emplace_back();
      closed = false;
    } else if (c == '"' && fields.back().empty() && !closed) {
      quoted = true;
    } else if (closed) {
      return false;
    } else {
      fields.back() += c;
    }
  }
  return !quoted;
}

bool Number(const std::string& s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= 1e9;
}

bool Count(const std::string& s, std::size_t& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

bool ParseSessionCsv(std::string_view text, std::vector<SavedSession>& out, std::string& error) {
  std::vector<SavedSession> sessions;
  std::size_t lineNumber = 0;
  std::size_t fields = 10;
  std::vector<std::string> f;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string at = std::to_string(lineNumber) + ": ";
    if (lineNumber == 1) {
      if (line != kCsvHeader && line != kOldCsvHeader) {
        error = at + "not a practice summary: the first line is not its header";
        return false;
      }
      fields = line == kCsvHeader ? 12 : 10;
      continue;
    }
    if (line.empty()) continue;
    if (!CsvFields(line, f) || f.size() != fields) {
      error = at + (fields == 12 ? "a row has twelve fields, separated by commas"
                                 : "a row has ten fields, separated by commas");
      return false;
    }
    PhraseResult r;
    r.presented = f[2];
    r.transcribed = f[3];
    std::size_t unused = 0;
    if (!Number(f[4], r.seconds) || !Count(f[9], r.backspaces) || !Count(f[1], unused)) {
      error = at + "the phrase number, the seconds or the corrected errors are not numbers";
      return false;
    }
    if (fields == 12 && (!Count(f[10], r.strokes) || !Count(f[11], r.picks))) {
      error = at + "the strokes or the picks are not numbers";
      return false;
    }
    // The file keeps milliseconds; finer ones would not survive a rewrite.
    r.seconds = std::round(r.seconds * 1000) / 1000;
    if (sessions.empty() || sessions.back().start != f[0]) sessions.push_back({f[0], {}});
    sessions.back().results.push_back(std::move(r));
  }
  if (lineNumber == 0) {
    error = "1: the file is empty";
    return false;
  }
  out = std::move(sessions);
  return true;
}

std::vector<std::string> ParsePhrases(std::string_view text) {
  std::vector<std::string> phrases;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.pop_back();
    }
    if (!line.empty()) phrases.push_back(std::move(line));
  }
  return phrases;
}

const std::vector<std::string>& StandardPhrases() {
  static const std::vector<std::string> phrases = ParsePhrases(kStandardPhraseText);
  return phrases;
}

std::uint64_t NewPhraseSeed() {
  std::random_device random;
  return (static_cast<std::uint64_t>(random()) << 32) ^ random();
}

std::vector<std::string> ShuffledPhrases(std::vector<std::string> phrases, std::uint64_t seed) {
  // splitmix64 and Fisher-Yates: the library's shuffle and distributions
  // differ between standard libraries.
  std::uint64_t state = seed;
  const auto next = [&state] {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  for (std::size_t i = phrases.size(); i > 1; --i) {
    std::swap(phrases[i - 1], phrases[next() % i]);
  }
  return phrases;
}

PracticeSession::PracticeSession(std::vector<std::string> phrases, Clock& clock)
    : m_phrases(phrases.empty() ? StandardPhrases() : std::move(phrases)), m_clock(clock) {}

void PracticeSession::Send(const InputRecord& r) {
  if (r.type != InputRecord::Type::Keyboard || r.keyUp) {
    m_text.Send(r);
    return;
  }
  const std::uint32_t now = m_clock.TickCount();
  switch (r.keyCode) {
    case vk::kGestureStarted:
      if (!m_started) {
        m_started = true;
        m_firstMs = now;
      }
      return;
    case vk::kGestureEnded:
      // What the gesture before this one typed is complete now.
      FinishGesture();
      ++m_strokes;
      return;
    case vk::kNoCharacter:
      return;
    case vk::kReturn:
      ++m_gestureCharacters;
      FinishGesture();
      // The line feed's stroke ends the phrase; it is none of its own.
      if (m_strokes > 0) --m_strokes;
      NextPhrase();
      return;
    default:
      break;
  }
  if (!m_started) {
    // Practice opened in the middle of a gesture: timed from its character.
    m_started = true;
    m_firstMs = now;
  }
  const std::size_t before = m_text.Text().size();
  m_text.Send(r);
  if (r.keyCode == vk::kBackspace) ++m_gestureBackspaces;
  if (r.keyCode == vk::kShift) return;
  if (r.keyCode != vk::kBackspace && m_text.Text().size() > before) ++m_gestureCharacters;
  // A key that types nothing here (23 and 231) is no character either.
  if (m_text.Text().size() != before || r.keyCode == vk::kBackspace) m_lastMs = now;
  if (onChange) onChange();
}

void PracticeSession::FinishGesture() {
  // A gesture of backspaces alone is one correction (a pick taken back
  // sends several); backspaces beside a character are completion putting a
  // full stop or line feed in the place of a pick's space.
  if (m_gestureCharacters == 0 && m_gestureBackspaces > 0) ++m_backspaces;
  // Only a pick types more than one character in one gesture.
  if (m_gestureCharacters > 1) ++m_picks;
  m_gestureCharacters = m_gestureBackspaces = 0;
}

void PracticeSession::NextPhrase() {
  FinishGesture();
  const bool ended = !m_text.Text().empty();
  if (ended) {
    PhraseResult r;
    r.presented = Phrase();
    r.transcribed = m_text.Text();
    r.seconds = m_started ? static_cast<double>(m_lastMs - m_firstMs) / 1000.0 : 0;
    r.backspaces = m_backspaces;
    r.strokes = m_strokes;
    r.picks = m_picks;
    m_results.push_back(std::move(r));
  }
  ++m_index;
  StartPhrase();
  if (onChange) onChange();
  if (ended && onPhraseDone) onPhraseDone(m_results.back());
}

void PracticeSession::StartPhrase() {
  m_text = TextSink();
  m_started = false;
  m_firstMs = m_lastMs = 0;
  m_backspaces = m_strokes = m_picks = 0;
}

}  // namespace tavrel
