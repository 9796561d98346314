// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A simulated expert on the standard phrase set: every phrase typed through
// the controller on simulated time from a generated trace (150 ms a corner,
// a rest just long enough for the dwell, or a press and release of the
// switch), at each dwell preset and at Switch. Words per minute as the field
// counts them, (characters - 1) / seconds x 60 / 5, timed from the start of
// the first gesture to the last character; the error rate as the minimum
// string distance to the phrase over the longer length (measured as practice
// measures a person); corners per character. Then, at Medium, the same with
// word completion: each word picked wherever that saves corners, with no
// time to read the words, with 0.5 s before each pick and with 0.5 s before
// each word; then with next-word prediction too. Strokes (gestures) per
// character beside corners, and what the picks save.
//   typing_speed [--language L] [--phrases FILE]...   (default: the standard
//   set, built in, in English)
// With --language, that language's words and model and the extended table,
// which writes its accents; the held-out everyday text of each:
//   typing_speed --language de --phrases bench/data/heldout-de.txt
// The held-out sentences of bench/data, which the model of prediction was
// not made from:
//   typing_speed --phrases bench/data/heldout-wordnet.txt
//                --phrases bench/data/heldout-dasher.txt
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "joystick/joystick.h"
#include "joystick/loop_timer_host.h"
#include "learning/practice.h"
#include "output/event_output.h"
#include "recognition/text_file.h"
#include "recognition/view.h"
#include "tools/trace_generator.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace {

using namespace tavrel;

struct NoView : View {
  void DrawDot(Point, Rgb) override {}
  void Invalidate() override {}
};

struct NoPrompts : Prompts {
  Answer AskYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  bool ChooseSaveFile(const FileChoice&, std::string&) override { return false; }
  bool ChooseOpenFile(const FileChoice&, std::string&) override { return false; }
  void ShowError(const std::string&) override {}
};

// The words' language, and the table the strokes type from.
Language g_language = Language::English;
const Alphabet* g_table = nullptr;

struct Result {
  double wpm = 0;
  std::size_t errors = 0, length = 0, corners = 0, characters = 0, gestures = 0, picks = 0;
};

// With `completion`, the words it offers are picked, and it is the one the
// controller offers them from: the memory of a run spans its phrases.
struct Completing {
  Completion* writer = nullptr;  // what the trace's writer sees
  Completion* typist = nullptr;  // what the controller offers
  std::uint32_t decisionMs = 0;
  std::uint32_t lookMsPerWord = 0;
};

bool TypePhrase(const std::string& phrase, std::int32_t dwellMs, Result& total,
                const Completing& completing = {}) {
  TraceStyle style;
  style.switchEnds = dwellMs == 0;
  // Long enough for the smoothed point to reach the centre box and rest
  // there past the dwell time.
  style.restHoldMs = static_cast<std::uint32_t>(dwellMs) + 90;
  style.pickDecisionMs = completing.decisionMs;
  style.lookMsPerWord = completing.lookMsPerWord;
  style.completion = completing.writer;
  style.table = g_table;
  std::string text, error;
  TraceWriter writer(style);
  // The line feed ends the phrase, as in practice.
  if (!writer.Type(phrase + "\n", error)) {
    std::fprintf(stderr, "typing_speed: %s\n", error.c_str());
    return false;
  }
  text = writer.Finish();
  total.gestures += writer.Gestures() - 1;  // less the line feed
  total.picks += writer.Picks();
  std::istringstream in(text);
  Trace trace;
  std::vector<std::string> errors;
  if (!ParseTrace(in, "phrase", trace, errors)) return false;
  for (const TraceSample& s : trace.samples) {
    const bool cornerX = s.volts[0] < 2.0 || s.volts[0] > 4.0;
    const bool cornerY = s.volts[1] < 2.0 || s.volts[1] > 4.0;
    total.corners += cornerX && cornerY ? 1 : 0;
  }
  total.corners -= 2;  // the line feed's, which is no character of the phrase
  ManualClock clock(0);
  std::ostringstream reports;
  ReplayDriver driver(std::move(trace), clock, 0, reports);
  LoopTimerHost host(clock);
  PracticeSession session({phrase}, clock);
  CEventOutput output(session);
  NoView view;
  NoPrompts prompts;
  s_lastMovePoint = {0, 0};
  s_dwellStartTick = 0;
  CEntryController controller(view, clock, output, prompts);
  controller.SetDwellTime(dwellMs);
  if (g_table) controller.SetAlphabet(*g_table);
  controller.SetCompletion(completing.typist);
  controller.SetCompletionOn(completing.typist != nullptr);
  CJoystick joystick(driver, clock);
  controller.RegisterHandlers(joystick);
  joystick.Start(host);
  const std::uint32_t end = driver.LastTimeMs();
  host.Run([&] { return clock.TickCount() <= end; });
  if (session.Results().size() != 1) {
    std::fprintf(stderr, "typing_speed: \"%s\" did not come out as one phrase\n", phrase.c_str());
    return false;
  }
  const PhraseResult& r = session.Results()[0];
  total.wpm += r.WordsPerMinute();
  total.errors += r.Distance();
  total.length += std::max(phrase.size(), r.transcribed.size());
  total.characters += phrase.size();
  return true;
}

double PerCharacter(std::size_t n, const Result& r) {
  return static_cast<double>(n) / static_cast<double>(r.characters);
}

int OwnWords();

}  // namespace

int main(int argc, char** argv) {
  // The set built into the program, or those of the files given.
  std::vector<std::string> phrases;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--language" && i + 1 < argc && LanguageNamed(argv[i + 1])) {
      g_language = *LanguageNamed(argv[i + 1]);
      g_table = &Alphabet::Extended();
      continue;
    }
    if (option != "--phrases" || i + 1 == argc) {
      std::fprintf(stderr, "usage: typing_speed [--language L] [--phrases FILE]...\n");
      return 2;
    }
    std::string text;
    if (!ReadTextFile(argv[i + 1], text)) {
      std::fprintf(stderr, "typing_speed: cannot read the phrase set %s\n", argv[i + 1]);
      return 1;
    }
    for (std::string& p : ParsePhrases(text)) phrases.push_back(std::move(p));
  }
  if (phrases.empty()) phrases = StandardPhrases();
  std::printf("typing_speed: %zu phrases in %s, a simulated expert (150 ms a corner)%s\n", phrases.size(),
              InfoOf(g_language).code, g_table ? ", the extended table" : "");
  const struct {
    const char* name;
    std::int32_t ms;
  } settings[] = {{"Very Long 260", 260}, {"Long 210", 210},       {"Medium 160", 160},
                  {"Short 110", 110},     {"Very Short 60", 60},   {"Switch", 0}};
  for (const auto& s : settings) {
    Result r;
    for (const std::string& p : phrases) {
      if (!TypePhrase(p, s.ms, r)) return 1;
    }
    std::printf("  %-14s %5.1f wpm, error rate %.2f %%, %.2f corners a character\n", s.name,
                r.wpm / static_cast<double>(phrases.size()),
                100.0 * static_cast<double>(r.errors) / static_cast<double>(r.length),
                PerCharacter(r.corners, r));
  }
  // Word completion at Medium, against letter by letter.
  Result plain;
  for (const std::string& p : phrases) {
    if (!TypePhrase(p, 160, plain)) return 1;
  }
  const double n = static_cast<double>(phrases.size());
  const WordList& list = WordList::BuiltIn(g_language);
  std::printf("  word completion at Medium 160, the built-in list (%zu words):\n", list.size());
  std::printf("    letter by letter          %5.1f wpm, %.2f corners and %.2f strokes a character\n",
              plain.wpm / n, PerCharacter(plain.corners, plain), PerCharacter(plain.gestures, plain));
  // Without the model (completion alone) and with it (prediction too);
  // looking at what is offered costs nothing, 0.5 s a pick, or 0.5 s a word.
  const struct {
    const char* name;
    bool predict;
    std::uint32_t decisionMs, lookMsPerWord;
  } runs[] = {{"completion, 0.0 s a pick", false, 0, 0},
              {"completion, 0.5 s a pick", false, 500, 0},
              {"completion, 0.5 s a word", false, 0, 500},
              {"prediction, 0.0 s a pick", true, 0, 0},
              {"prediction, 0.5 s a pick", true, 500, 0},
              {"prediction, 0.5 s a word", true, 0, 500}};
  for (const auto& run : runs) {
    const Completion::ModelSource model =
        run.predict ? Completion::BuiltInModel(g_language) : Completion::ModelSource();
    Completion writer(list, model), typist(list, model);
    writer.Prepare();
    writer.WaitForModel();
    Result r;
    for (const std::string& p : phrases) {
      if (!TypePhrase(p, 160, r, {&writer, &typist, run.decisionMs, run.lookMsPerWord})) return 1;
    }
    std::printf("    %-25s %5.1f wpm (%.2f times), %.2f corners a character "
                "(%.0f %% fewer), %.2f strokes a character (%.0f %% fewer), %zu picks, error "
                "rate %.2f %%\n",
                run.name, r.wpm / n, r.wpm / plain.wpm, PerCharacter(r.corners, r),
                100.0 * (1.0 - static_cast<double>(r.corners) / static_cast<double>(plain.corners)),
                PerCharacter(r.gestures, r),
                100.0 * (1.0 - static_cast<double>(r.gestures) / static_cast<double>(plain.gestures)),
                r.picks, 100.0 * static_cast<double>(r.errors) / static_cast<double>(r.length));
  }
  // The own words are English.
  return g_language == Language::English ? OwnWords() : 0;
}

// A person's own words (names, places, medicines) written in earlier
// texts, then new texts with them: with what was learned from the earlier
// ones, and without, both with prediction and 0.5 s a word to look.
namespace {

int OwnWords() {
  std::vector<std::string> earlier, later;
  for (auto [name, out] : {std::pair{"own-words-earlier.txt", &earlier}, std::pair{"own-words-later.txt", &later}}) {
    std::string text;
    const std::string path = std::string(TAVREL_BENCH_DATA) + "/" + name;
    if (!ReadTextFile(path, text)) {
      std::fprintf(stderr, "typing_speed: cannot read %s\n", path.c_str());
      return 1;
    }
    *out = ParsePhrases(text);
  }
  const Completion::ModelSource model(Completion::BuiltInModel(Language::English));
  // The writer of the traces learns as the program does, apart.
  LearnedWords learnedWriter, learnedTypist;
  {
    Completion writer(WordList::BuiltIn(), model), typist(WordList::BuiltIn(), model);
    writer.Prepare();
    writer.WaitForModel();
    writer.SetLearning(&learnedWriter);
    typist.SetLearning(&learnedTypist);
    Result r;
    for (const std::string& p : earlier) {
      if (!TypePhrase(p, 160, r, {&writer, &typist, 0, 500})) return 1;
    }
  }
  Result plain, without, with;
  for (const std::string& p : later) {
    if (!TypePhrase(p, 160, plain)) return 1;
  }
  for (Result* r : {&without, &with}) {
    Completion writer(WordList::BuiltIn(), model), typist(WordList::BuiltIn(), model);
    writer.Prepare();
    writer.WaitForModel();
    if (r == &with) {
      writer.SetLearning(&learnedWriter);
      typist.SetLearning(&learnedTypist);
    }
    for (const std::string& p : later) {
      if (!TypePhrase(p, 160, *r, {&writer, &typist, 0, 500})) return 1;
    }
  }
  const double n = static_cast<double>(later.size());
  std::printf("  own words at Medium 160, prediction, 0.5 s a word (%zu texts learned, %zu new):\n",
              earlier.size(), later.size());
  std::printf("    letter by letter           %5.1f wpm\n", plain.wpm / n);
  std::printf("    not learned                %5.1f wpm, %.2f corners a character\n", without.wpm / n,
              PerCharacter(without.corners, without));
  std::printf("    learned                    %5.1f wpm (%.2f times as fast as not learned), %.2f "
              "corners a character, %zu words learned\n",
              with.wpm / n, with.wpm / without.wpm, PerCharacter(with.corners, with),
              learnedTypist.Words().size());
  return 0;
}

}  // namespace
