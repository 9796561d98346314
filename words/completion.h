// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word completion as the user writes: which words are offered at the three
// pick corners after each letter, what a pick types, and how a backspace
// right after a pick takes it back. Platform-free; the controller tells it
// what was typed and asks it what a one-corner stroke picks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "recognition/corner.h"
#include "words/learned_words.h"
#include "words/ngram_model.h"
#include "words/word_list.h"

namespace tavrel {

class Completion {
 public:
  // The corners whose one-corner strokes type nothing otherwise, in the
  // order of the candidates: the most likely at the top left.
  static constexpr std::array<std::int32_t, Completer::kCandidates> kPickCorners{TL, TR, BL};

  // With a model, words are offered before a word's first letter too, the
  // ones most likely to follow the last one or two, and after a letter the
  // letters and those words together decide. The model is asked for once,
  // by Prepare, and read on a thread of its own: it takes a moment, in
  // which the words come from the list alone.
  using ModelSource = std::function<const NgramModel&()>;
  static ModelSource BuiltInModel(Language language) {
    return [language]() -> const NgramModel& { return NgramModel::BuiltIn(language); };
  }
  explicit Completion(const WordList& list, ModelSource model = {})
      : m_list(list), m_completer(list), m_modelSource(std::move(model)) {}

  // Before the candidates are first shown: starts reading the model, and
  // offers the words for where the text stands.
  void Prepare();
  // Whether the model has just come, and with it other candidates.
  bool Poll();
  // Until the model has come.
  void WaitForModel();
  // Learns the words written into `learned` (nullptr: nothing is learned),
  // except while `paused` says not to; what it holds is offered too.
  void SetLearning(LearnedWords* learned, std::function<bool()> paused = {});
  bool Predicts() const { return static_cast<bool>(m_modelSource); }

  // The word offered at each pick corner, as it is written; empty where
  // none is.
  const std::array<std::string, Completer::kCandidates>& Candidates() const { return m_written; }
  // The letters written of the word begun, small.
  std::string Prefix() const;

  // What a one-corner stroke to `corner` types: the rest of the word offered
  // there and a space (the word's first letter a capital at a sentence's
  // start); nothing when no word is offered there. Where the word is
  // written with a capital that the letters typed lack, backspaces over
  // them and the whole word. Typing only says so.
  std::optional<std::string> Pick(std::int32_t corner);
  std::optional<std::string> Typing(std::int32_t corner) const;
  // How many backspaces go out before the character `code` that the table
  // typed: right after a pick, a backspace takes the whole pick back (it
  // removes one character itself), and a full stop, a line feed or a mark
  // that follows a word (, ; : ? ! ' and a closing parenthesis) takes the
  // place of the pick's space.
  std::size_t BackspacesBefore(char32_t code) const;
  // Whether `code` takes the place of a pick's space.
  static bool FollowsWord(char32_t code);
  // The character `code` the table typed (0 for none) has gone out.
  void Typed(char32_t code);
  // Picks and typed characters, for keystrokes per character.
  std::uint64_t Picks() const { return m_picks; }

 private:
  void Offer();
  void Predict(const std::string& prefix);
  // The number of each of the two words before the word begun (-1 where
  // there is none, or the model does not know it).
  // The one or two words before the word begun, "<s>" first at a
  // sentence's start; and of those the word just before, empty at the start.
  std::vector<std::string> ContextWords() const;
  static std::string WordBefore(const std::vector<std::string>& context);
  // The letters of the word begun as they were typed.
  std::string TypedPrefix() const;
  // How the list writes a word (small letters), or the word itself.
  const std::string& WrittenForm(const std::string& word) const;
  // The word offered at `corner`, or nullptr.
  const std::string* Offered(std::int32_t corner) const;
  bool InList(std::string_view word) const;
  bool Known(std::string_view word) const;
  // The word begun was written (or taken back).
  void Learn(std::string_view word, bool written);
  bool Listed(std::uint32_t modelWord) const;
  void Remember(std::string_view text);

  const WordList& m_list;
  Completer m_completer;
  void Take(const NgramModel* model);

  ModelSource m_modelSource;
  std::future<const NgramModel*> m_loading;
  const NgramModel* m_model = nullptr;
  LearnedWords* m_learned = nullptr;
  std::function<bool()> m_learningPaused;
  // Whether each of the model's words is one of the list's: only those are
  // offered, and words written in this run.
  std::vector<bool> m_listed;
  // The text lost its start to the memory's limit.
  bool m_cut = false;
  // Kept between strokes, not to allocate anew.
  std::vector<NgramModel::Scored> m_followers;
  std::vector<std::string> m_likely, m_own;
  // Small letters, and as written.
  std::array<std::string, Completer::kCandidates> m_shown, m_written;
  // The words offered for the word begun and passed over by its letters:
  // they are not the word, and their places go to others.
  std::vector<std::string> m_passed;
  // The text written lately, letters as they were typed, a sentence's end (. ? !)
  // as '.', a line feed and a space as such, and anything else as ',': the
  // word begun is the letters at its end, and a backspace over a word's end
  // takes the word up again.
  std::string m_recent;
  // The last pick, while it can still be taken back.
  std::string m_pickedWord;
  std::size_t m_pickedLength = 0, m_pickedCharacters = 0;
  std::uint64_t m_picks = 0;
};

}  // namespace tavrel
