// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/completion.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "recognition/letters.h"

namespace tavrel {
namespace {

// What the text keeps of a character that is not a letter: a sentence's
// end, a line feed and a space as such, any other as a comma.
constexpr char kSentenceEnd = '.';
char Kept(char32_t code) {
  if (code == '.' || code == '?' || code == '!') return kSentenceEnd;
  return code == '\n' || code == ' ' ? static_cast<char>(code) : ',';
}
// Letters are kept as they were typed, so any byte from 0x80 is of one.
bool IsGap(char c) {
  return (c < 'a' || c > 'z') && (c < 'A' || c > 'Z') && static_cast<unsigned char>(c) < 0x80;
}
// Where the last gap at or before `at` is, or npos.
std::size_t LastGap(std::string_view text, std::size_t at = std::string_view::npos) {
  if (text.empty()) return std::string_view::npos;
  for (std::size_t i = std::min(at, text.size() - 1) + 1; i-- > 0;) {
    if (IsGap(text[i])) return i;
  }
  return std::string_view::npos;
}

// The words written in this run, as a model of their own: mixed in this
// much, so that the person's own words come back wherever they are, also
// those the model lacks.
constexpr double kWrittenShare = 0.05;
// The words learned in earlier runs, likewise, and which word follows
// which among them.
constexpr double kLearnedShare = 0.05;
constexpr double kLearnedPairShare = 0.1;
// Of the learned words a prefix begins, this many are looked at, and those
// among them that make up a part of all that is learned at least as large
// as one in this many.
constexpr std::size_t kLearnedLookedAt = 1000;
// Words of the list looked at besides those that follow the context.
constexpr std::size_t kMostLikely = 8;

}  // namespace

std::string Completion::Prefix() const { return SmallWord(TypedPrefix()); }

std::string Completion::TypedPrefix() const {
  const std::size_t end = LastGap(m_recent);
  return m_recent.substr(end == std::string::npos ? 0 : end + 1);
}

const std::string& Completion::WrittenForm(const std::string& word) const {
  const WordList::Entry* entry = m_list.Find(word);
  return entry ? entry->Written() : word;
}

void Completion::Prepare() {
  if (m_modelSource && !m_model && !m_loading.valid()) {
    m_loading = std::async(std::launch::async, [source = m_modelSource] { return &source(); });
  }
  if (!Poll()) Offer();
}

bool Completion::Poll() {
  if (!m_loading.valid() || m_loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  Take(m_loading.get());
  return true;
}

void Completion::WaitForModel() {
  if (m_loading.valid()) Take(m_loading.get());
}

void Completion::Take(const NgramModel* model) {
  m_model = model;
  m_listed.assign(m_model->Words(), false);
  for (std::uint32_t w = 0; w < m_model->Words(); ++w) m_listed[w] = InList(m_model->Word(w));
  Offer();
}

bool Completion::Listed(std::uint32_t modelWord) const {
  const std::string& word = m_model->Word(modelWord);
  return m_listed[modelWord] || m_completer.TimesWritten(word) > 0 ||
         (m_learned && m_learned->Count(word) > 0);
}

void Completion::Offer() {
  m_shown = {};
  const std::string prefix = Prefix();
  if (m_model) {
    // Before a word's first letter only where a pick's word stands apart.
    if (!prefix.empty() || m_recent.empty() || m_recent.back() == ' ' || m_recent.back() == '\n') {
      Predict(prefix);
    }
  } else if (!prefix.empty()) {
    const std::vector<std::string> words = m_completer.Candidates(prefix);
    std::copy(words.begin(), words.end(), m_shown.begin());
  }
  for (std::size_t i = 0; i < m_shown.size(); ++i) m_written[i] = WrittenForm(m_shown[i]);
}

std::vector<std::string> Completion::ContextWords() const {
  // The text before the word begun.
  const std::size_t end = LastGap(m_recent);
  const std::string_view text(m_recent.data(), end == std::string::npos ? 0 : end + 1);
  std::vector<std::string> words;
  std::size_t at = text.size();
  bool start = !m_cut;
  while (words.size() < 2) {
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == ',')) --at;
    if (at == 0) break;
    if (IsGap(text[at - 1])) {
      start = true;  // a sentence's end or a line feed
      break;
    }
    const std::size_t from = LastGap(text, at - 1);
    const std::size_t begin = from == std::string_view::npos ? 0 : from + 1;
    words.insert(words.begin(), SmallWord(text.substr(begin, at - begin)));
    at = begin;
  }
  if (words.size() < 2 && start) words.insert(words.begin(), std::string(NgramModel::kStart));
  return words;
}

std::string Completion::WordBefore(const std::vector<std::string>& context) {
  return context.empty() || context.back() == NgramModel::kStart ? "" : context.back();
}

bool Completion::InList(std::string_view word) const { return m_list.Find(word) != nullptr; }

bool Completion::Known(std::string_view word) const {
  return InList(word) || (m_model && m_model->Id(word) >= 0);
}

void Completion::SetLearning(LearnedWords* learned, std::function<bool()> paused) {
  m_learned = learned;
  m_learningPaused = std::move(paused);
  Offer();
}

void Completion::Learn(std::string_view word, bool written) {
  if (!m_learned || word.empty() || (m_learningPaused && m_learningPaused())) return;
  if (written) {
    m_learned->Written(WordBefore(ContextWords()), word, Known(word));
  } else {
    m_learned->Unwritten(WordBefore(ContextWords()), word);
  }
}

void Completion::Predict(const std::string& prefix) {
  struct Scored {
    double score;
    const std::string* word;
  };
  std::vector<Scored> best;
  const std::vector<std::string> context = ContextWords();
  const std::string before = WordBefore(context);
  const auto consider = [&](const std::string& word, float logProb) {
    // A pick of one letter would save nothing.
    if (word.size() <= std::max<std::size_t>(prefix.size(), 1)) return;
    if (std::find(m_passed.begin(), m_passed.end(), word) != m_passed.end()) return;
    if (std::any_of(best.begin(), best.end(), [&](const Scored& s) { return *s.word == word; })) return;
    double p = (1 - kWrittenShare - kLearnedShare) * std::pow(10.0, static_cast<double>(logProb));
    if (const std::uint32_t times = m_completer.TimesWritten(word)) {
      p += kWrittenShare * times / static_cast<double>(m_completer.TotalWritten());
    }
    if (m_learned && m_learned->Total() > 0) {
      p += kLearnedShare * static_cast<double>(m_learned->Count(word)) / static_cast<double>(m_learned->Total());
      if (!before.empty()) {
        if (const std::uint64_t pair = m_learned->Count(before, word)) {
          p += kLearnedPairShare * static_cast<double>(pair) / static_cast<double>(m_learned->Count(before));
        }
      }
    }
    const Scored s{p, &word};
    const auto first = [](const Scored& a, const Scored& b) {
      return a.score != b.score ? a.score > b.score : *a.word < *b.word;
    };
    if (best.size() == m_shown.size() && !first(s, best.back())) return;
    best.insert(std::upper_bound(best.begin(), best.end(), s, first), s);
    if (best.size() > m_shown.size()) best.pop_back();
  };
  // The model's numbers of the two words before, -1 where there is none or
  // it does not know one.
  const std::int64_t one = context.empty() ? -1 : m_model->Id(context.back());
  const std::int64_t two = context.size() == 2 ? m_model->Id(context.front()) : -1;
  const auto model = [&](const std::string& word) {
    const std::int64_t id = m_model->Id(word);
    return id >= 0 ? m_model->LogProb(two, one, static_cast<std::uint32_t>(id)) : NgramModel::kUnknown;
  };
  m_followers.clear();
  m_model->Followers(two, one, prefix, m_followers);
  for (const NgramModel::Scored& f : m_followers) {
    if (Listed(f.word)) consider(m_model->Word(f.word), f.logProb);
  }
  // The rest lie below the backoff, in the order of their likelihood alone;
  // the words this run wrote, raised, among them.
  m_likely = m_completer.Candidates(prefix, kMostLikely, true);
  for (const std::string& word : m_likely) consider(word, model(word));
  m_own.clear();
  if (m_learned) {
    // The person's words: those learned after the word before, and the most
    // written of those the prefix begins.
    const std::string key = before + ' ' + prefix;
    const auto& pairs = m_learned->Pairs();
    for (auto it = pairs.lower_bound(key); !before.empty() && it != pairs.end() && it->first.starts_with(key); ++it) {
      m_own.push_back(it->first.substr(before.size() + 1));
    }
    const auto& words = m_learned->Words();
    std::size_t looked = 0;
    for (auto it = words.lower_bound(prefix); it != words.end() && it->first.starts_with(prefix) &&
                                               looked < kLearnedLookedAt;
         ++it, ++looked) {
      if (it->second * kLearnedLookedAt >= m_learned->Total()) m_own.push_back(it->first);
    }
    // Whole before any is looked at: the best keep pointers into it.
    for (const std::string& word : m_own) consider(word, model(word));
  }
  for (std::size_t i = 0; i < best.size(); ++i) m_shown[i] = *best[i].word;
}

const std::string* Completion::Offered(std::int32_t corner) const {
  const auto at = std::find(kPickCorners.begin(), kPickCorners.end(), corner);
  if (at == kPickCorners.end()) return nullptr;
  const std::string& word = m_shown[static_cast<std::size_t>(at - kPickCorners.begin())];
  return word.empty() ? nullptr : &word;
}

std::optional<std::string> Completion::Typing(std::int32_t corner) const {
  const std::string* offered = Offered(corner);
  if (!offered) return std::nullopt;
  const std::string& word = m_written[static_cast<std::size_t>(offered - m_shown.data())];
  const std::string begun = TypedPrefix();
  const std::optional<std::u32string> typedLetters = Utf32(begun), wordLetters = Utf32(word);
  if (!typedLetters || !wordLetters || wordLetters->size() <= typedLetters->size()) return std::nullopt;
  // A capital the word is written with and the letters typed lack ("stra"
  // for "Straße"): the pick takes the letters back and writes the word.
  // A capital typed where the word has none stays.
  for (std::size_t i = 0; i < typedLetters->size(); ++i) {
    const Character t = (*typedLetters)[i], w = (*wordLetters)[i];
    if (t != w && SmallOf(w) != w) return std::string(typedLetters->size(), '\b') + word + ' ';
  }
  std::string typed = word.substr(begun.size()) + ' ';
  // A whole word at a sentence's start begins with a capital.
  const std::size_t end = m_recent.find_last_not_of(' ');
  if (begun.empty() && end != std::string::npos && m_recent[end] == kSentenceEnd) {
    const Character first = wordLetters->front();
    if (const Character capital = CapitalOf(first); capital != 0 && Utf8(capital).size() == Utf8(first).size()) {
      typed = Utf8(capital) + typed.substr(Utf8(first).size());
    }
  }
  return typed;
}

std::optional<std::string> Completion::Pick(std::int32_t corner) {
  const std::optional<std::string> typing = Typing(corner);
  if (!typing) return std::nullopt;
  const std::string word = *Offered(corner);  // a copy: the offer changes below
  std::string kept = *typing;
  // Backspaces first: the letters typed are taken back from the text too.
  const std::size_t takenBack = kept.find_first_not_of('\b');
  kept.erase(0, takenBack);
  m_recent.erase(m_recent.size() - TypedPrefix().size() * (takenBack > 0 ? 1 : 0));
  Learn(word, true);
  Remember(kept);
  m_pickedWord = word;
  m_pickedLength = kept.size();
  m_pickedCharacters = Utf32(kept)->size();
  ++m_picks;
  m_completer.Written(word);
  m_passed.clear();
  Offer();
  return typing;
}

std::size_t Completion::BackspacesBefore(char32_t code) const {
  if (m_pickedLength == 0) return 0;
  if (code == '\b') return m_pickedCharacters - 1;
  return FollowsWord(code) ? 1 : 0;
}

bool Completion::FollowsWord(char32_t code) {
  return std::u32string_view(U".\n,;:?!')").find(code) != std::u32string_view::npos;
}

void Completion::Remember(std::string_view text) {
  constexpr std::size_t kKept = 64;
  m_recent += text;
  if (m_recent.size() <= 2 * kKept) return;
  // Cut at a word's end, so that no word is taken up in part; in a word
  // longer than all that is kept, at a character's start.
  const std::size_t end = LastGap(m_recent, m_recent.size() - kKept);
  std::size_t cut = end == std::string::npos ? m_recent.size() - kKept : end + 1;
  while (cut < m_recent.size() && (static_cast<unsigned char>(m_recent[cut]) & 0xC0) == 0x80) ++cut;
  m_recent.erase(0, cut);
  m_cut = true;
}

void Completion::Typed(char32_t code) {
  const std::size_t picked = m_pickedLength;
  m_pickedLength = 0;
  const bool letter = IsWordLetter(code);
  // Past the word, or back into it to mend it: what was passed over may
  // be wanted after all.
  if (!letter) m_passed.clear();
  if (code == '\b' && picked > 0) {
    // Back to the word as it was begun, with its candidates.
    m_completer.Unwritten(m_pickedWord);
    m_recent.erase(m_recent.size() - std::min(picked, m_recent.size()));
    Learn(m_pickedWord, false);
  } else if (letter) {
    for (const std::string& word : m_shown) {
      if (!word.empty()) m_passed.push_back(word);
    }
    Remember(Utf8(code));
  } else if (code == '\b') {
    if (!m_recent.empty() && IsGap(m_recent.back())) {
      // Back over a word's end into the word: it is begun again, not written.
      m_recent.pop_back();
      m_completer.Unwritten(Prefix());
      Learn(Prefix(), false);
    } else if (!m_recent.empty()) {
      m_recent.erase(m_recent.size() - LastCharacterLength(m_recent));
    }
  } else if (code != 0) {
    // Any other character ends the word: it was written. One that takes
    // the place of a pick's space is that space, as far as words go.
    m_completer.Written(Prefix());
    Learn(Prefix(), true);
    const char kept = Kept(code);
    if (picked == 0 || !FollowsWord(code)) {
      Remember(std::string(1, kept));
    } else if (!m_recent.empty()) {
      m_recent.back() = kept;  // in the place of the pick's space
    }
  }
  Offer();
}

}  // namespace tavrel
