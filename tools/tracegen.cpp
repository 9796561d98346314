// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrel-tracegen: writes a trace file that types a text, for the headless
// program's --source replay:FILE.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"
#include "learning/chart.h"
#include "learning/practice.h"
#include "recognition/alphabet.h"
#include "recognition/text_file.h"
#include "tools/trace_generator.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace {

bool Whole(const char* s, unsigned long long lo, unsigned long long hi, unsigned long long& out) {
  const std::string_view v = s;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  return ec == std::errc() && end == v.data() + v.size() && out >= lo && out <= hi;
}

// A practice session as a learner writes it: the first `count` phrases of
// the order `seed` gives, each ended by a line feed; every `slipEvery`-th
// phrase with a wrong letter put right by a backspace, every
// `errorEvery`-th with one letter left wrong.
std::string PracticeText(std::uint64_t seed, std::size_t count, std::size_t slipEvery,
                         std::size_t errorEvery) {
  const std::vector<std::string> phrases =
      tavrel::ShuffledPhrases(tavrel::StandardPhrases(), seed);
  std::string text;
  for (std::size_t i = 0; i < count && i < phrases.size(); ++i) {
    std::string p = phrases[i];
    const auto other = [](char c) { return c == 'q' ? 'w' : 'q'; };
    if (errorEvery && (i + 1) % errorEvery == 0 && p.size() > 1) p[1] = other(p[1]);
    if (slipEvery && (i + 1) % slipEvery == 0 && p.size() > 3) {
      p.insert(3, std::string(1, other(p[3])) + "\b");
    }
    text += p + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  tavrel::TraceStyle style;
  tavrel::WordList ownWords;
  std::optional<tavrel::LearnedWords> learned;
  std::optional<tavrel::Alphabet> table;
  bool complete = false, haveWords = false, strokes = false;
  // As the program's: the locale's, unless asked.
  tavrel::Language language = tavrel::LanguageOfEnvironment();
  std::string text;
  bool haveText = false;
  unsigned long long practiceSeed = 0, practiceCount = 0, slipEvery = 0, errorEvery = 0;
  const auto number = [&](int& i, const char* name, unsigned long long lo, unsigned long long hi,
                          unsigned long long& out) {
    if (i + 1 >= argc || !Whole(argv[i + 1], lo, hi, out)) {
      std::cerr << "tavrel-tracegen: " << name << " takes a whole number from " << lo << " to "
                << hi << "\n";
      return false;
    }
    ++i;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    unsigned long long n = 0;
    if (a == "--corner-ms" || a == "--rest-ms") {
      if (!number(i, argv[i], 1, 60000, n)) return 2;
      (a == "--corner-ms" ? style.cornerHoldMs : style.restHoldMs) = static_cast<std::uint32_t>(n);
    } else if (a == "--practice") {
      if (!number(i, "--practice", 0, 2147483647, practiceSeed)) return 2;
      if (!number(i, "--practice's count", 1, 500, practiceCount)) return 2;
      text = PracticeText(practiceSeed, practiceCount, slipEvery, errorEvery);
      haveText = true;
    } else if (a == "--slip-every" || a == "--error-every") {
      if (!number(i, argv[i], 0, 500, a == "--slip-every" ? slipEvery : errorEvery)) return 2;
      if (practiceCount) text = PracticeText(practiceSeed, practiceCount, slipEvery, errorEvery);
    } else if (a == "--complete") {
      complete = true;
    } else if (a == "--words" && i + 1 < argc) {
      std::string error;
      if (!tavrel::WordList::Load(argv[++i], ownWords, error)) {
        std::cerr << "tavrel-tracegen: " << error << "\n";
        return 1;
      }
      haveWords = true;
    } else if (a == "--learn" && i + 1 < argc) {
      // Read, never written: what the program would offer from it.
      std::string text, error;
      const std::string path = argv[++i];
      if (!tavrel::ReadTextFile(path, text)) {
        std::cerr << "tavrel-tracegen: cannot read the learned words " << path << "\n";
        return 1;
      }
      if (!tavrel::LearnedWords::Parse(text, path, learned.emplace(), error)) {
        std::cerr << "tavrel-tracegen: " << error << "\n";
        return 1;
      }
    } else if (a == "--language" && i + 1 < argc) {
      const std::string_view code = argv[++i];
      const std::optional<tavrel::Language> chosen = tavrel::LanguageNamed(code);
      if (!chosen) {
        std::cerr << "tavrel-tracegen: --language takes en, de, fr or es\n";
        return 2;
      }
      language = *chosen;
    } else if (a == "--table" && i + 1 < argc) {
      std::string error;
      table = tavrel::Alphabet::Load(argv[++i], error);
      if (!table) {
        std::cerr << "tavrel-tracegen: " << error << "\n";
        return 1;
      }
      style.table = &*table;
    } else if (a == "--strokes") {
      strokes = true;
    } else if (a == "--switch") {
      style.switchEnds = true;
    } else if (a == "--corner-space") {
      style.quickSpace = false;
    } else if (a == "--file" && i + 1 < argc) {
      if (!tavrel::ReadTextFile(argv[++i], text)) {
        std::cerr << "tavrel-tracegen: cannot read " << argv[i] << "\n";
        return 1;
      }
      haveText = true;
    } else if (a == "--help") {
      std::cout << "Usage: tavrel-tracegen [OPTION]... (TEXT | --file FILE | --practice SEED COUNT)\n"
                   "Writes to standard output a trace that types TEXT: each gesture ends with a\n"
                   "rest in the centre box (or, with --switch, a press and release of the switch,\n"
                   "for --dwell 0); spaces are quick flicks into the right band unless\n"
                   "--corner-space writes them through their corners.\n"
                   "  --file FILE          type the text of FILE instead of TEXT\n"
                   "  --corner-ms MS       how long each corner is held (default 150)\n"
                   "  --rest-ms MS         how long each rest ends a gesture (default 450)\n"
                   "  --practice SEED COUNT  a practice session instead of TEXT: the first COUNT\n"
                   "                       phrases in the order tavrel --phrase-seed SEED shows\n"
                   "                       them, each followed by a line feed\n"
                   "  --slip-every N       with --practice: every Nth phrase has a wrong letter\n"
                   "                       put right with a backspace\n"
                   "  --error-every N      with --practice: every Nth phrase has a wrong letter\n"
                   "                       left in\n"
                   "  --complete           pick the words tavrel --complete offers, wherever a\n"
                   "                       pick takes fewer corners than the rest of the word\n"
                   "  --words FILE         with --complete: the words of tavrel --words FILE\n"
                   "  --learn FILE         with --complete: the learned words of tavrel --learn\n"
                   "                       FILE too; the file is read, never written\n"
                   "  --language L         with --complete: the words of tavrel --language L, en,\n"
                   "                       de, fr or es (default: the locale's, as the program's)\n"
                   "  --table TABLE        the strokes of tavrel --table TABLE: default, extended\n"
                   "                       or a table file (default: default); a letter with an\n"
                   "                       accent is the accent's stroke, then the letter's\n"
                   "  --strokes            instead of a trace, each character of the table, a\n"
                   "                       line each, with its corners, a tab before each way\n"
                   "  --switch             end each gesture with the switch, for tavrel --dwell 0\n"
                   "  --corner-space       write each space as its stroke through the corners\n"
                   "  --help               show this help and exit\n";
      return 0;
    } else if (!a.starts_with("--") && !haveText) {
      text = std::string(a);
      haveText = true;
    } else {
      std::cerr << "tavrel-tracegen: unknown option or extra argument '" << a << "' (see --help)\n";
      return 2;
    }
  }
  if (strokes) {
    // Each character of the table once, in the table's order, with every
    // way to write it, for the guide.
    const tavrel::Alphabet& t = table ? *table : tavrel::Alphabet::Default();
    std::vector<tavrel::Character> order;
    std::map<tavrel::Character, std::vector<std::string>> ways;
    for (const tavrel::AlphabetEntry& e : t.Entries()) {
      auto& w = ways[e.value];
      if (w.empty()) order.push_back(e.value);
      w.push_back(tavrel::CornerNames(e.code));
    }
    for (const tavrel::Character c : order) {
      std::cout << tavrel::ChartLabel(c);
      for (const std::string& w : ways[c]) std::cout << '\t' << w;
      std::cout << '\n';
    }
    return 0;
  }
  if (!haveText) {
    std::cerr << "tavrel-tracegen: give the text to type (see --help)\n";
    return 2;
  }
  std::optional<tavrel::Completion> completion;
  if (complete) {
    style.completion = &completion.emplace(haveWords ? ownWords : tavrel::WordList::BuiltIn(language),
                                           tavrel::Completion::BuiltInModel(language));
    completion->Prepare();
    completion->WaitForModel();
    // It goes on learning as the program would, in memory only.
    if (learned) completion->SetLearning(&*learned);
  }
  std::string trace, error;
  if (!tavrel::GenerateTrace(text, style, trace, error)) {
    std::cerr << "tavrel-tracegen: " << error << "\n";
    return 1;
  }
  std::cout << trace;
  return 0;
}
