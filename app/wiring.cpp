// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wiring.h"

#include <iostream>
#include <ostream>
#include <vector>

#include "joystick/clock.h"
#include "joystick/drivers/replay/replay_driver.h"
#include "output/guarded_sink.h"
#include "output/sinks/print/print_sink.h"
#include "output/sinks/text/text_sink.h"

namespace tavrel {
namespace {

class NoSink : public InputSink {
 public:
  void Send(const InputRecord&) override {}
};

const char* RouteName(Options::Output route) {
  switch (route) {
    case Options::Output::XTest: return "xtest";
    case Options::Output::Uinput: return "uinput";
    case Options::Output::Wlroots: return "wlroots";
    case Options::Output::Kwin: return "kwin";
    case Options::Output::Mutter: return "mutter";
    case Options::Output::SendInput: return "sendinput";
    default: return "auto";
  }
}

}  // namespace

bool OpenSource(const Options& o, Clock& clock, std::ostream& reports, std::ostream& err,
                Source& out) {
  if (o.source == Options::Source::Replay) {
    Trace trace;
    std::vector<std::string> errors;
    if (!LoadTrace(o.tracePath, trace, errors)) {
      for (const std::string& e : errors) err << e << "\n";
      return false;
    }
    auto replay = std::make_unique<ReplayDriver>(std::move(trace), clock, clock.TickCount(),
                                                 reports);
    out.replay = replay.get();
    out.driver = std::move(replay);
    return true;
  }
  return OpenJoystick(o, reports, err, out);
}

bool OpenWords(const Options& o, Words& words, std::string& error) {
  if (!o.wordsPath.empty()) {
    words.own = std::make_unique<WordList>();
    if (!WordList::Load(o.wordsPath, *words.own, error)) return false;
  }
  words.start = o.language;
  words.learnPath = o.learnPath;
  words.defaultLearnPath = DefaultLearnedPath();
  return true;
}

std::string PathInLanguage(const std::string& path, Language language) {
  const std::string code = std::string("-") + InfoOf(language).code;
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind(".txt");
  if (dot != std::string::npos && dot + 4 == path.size() && (slash == std::string::npos || dot > slash + 1)) {
    return path.substr(0, dot) + code + ".txt";
  }
  return path + code;
}

Completion* Words::CompletionIn(Language language) {
  auto& made = completions[static_cast<std::size_t>(language)];
  if (!made) {
    const WordList& list = own && language == start ? *own : WordList::BuiltIn(language);
    made = std::make_unique<Completion>(list, Completion::BuiltInModel(language));
  }
  return made.get();
}

LearnedFile* Words::LearnedIn(Language language) {
  auto& made = learnedFiles[static_cast<std::size_t>(language)];
  if (!made) {
    // --learn's file is the start language's; the desktop's is English's.
    const std::string path = !learnPath.empty() ? (language == start ? learnPath : PathInLanguage(learnPath, language))
                             : defaultLearnPath.empty() || language == Language::English
                                 ? defaultLearnPath
                                 : PathInLanguage(defaultLearnPath, language);
    if (path.empty()) return nullptr;
    made = std::make_unique<LearnedFile>(path);
    made->onError = [](const std::string& why) { std::cerr << "tavrel: " << why << "\n"; };
  }
  return made.get();
}

std::string SettingsPath(const Options& o) {
  if (o.noSettings) return "";
  return o.settingsPath.empty() ? DefaultSettingsPath() : o.settingsPath;
}

void ApplyStoredSettings(const StoredSettings& s, Options& o, WindowParts& parts) {
  if (!o.Given("--mode")) o.mouseMode = s.mouseMode;
  if (!o.Given("--dwell")) o.dwellMs = s.dwellMs;
  if (!o.Given("--complete")) o.complete = s.completion;
  if (!o.Given("--learn")) o.learn = s.learn;
  if (!o.Given("--language") && !s.language.empty()) o.language = LanguageNamed(s.language).value_or(o.language);
  if (!o.Given("--table")) {
    o.table = s.table;
    parts.extendedAtStart = s.extended;
  }
  if (!o.Given("--size")) o.sizePercent = s.sizePercent;
  if (!o.Given("--high-contrast")) o.highContrast = s.highContrast;
  if (!o.Given("--transcript")) o.transcript = s.transcript;
  if (!o.Given("--square")) parts.square = s.square;
  parts.customDwellMs = s.customDwellMs;
  parts.onTop = s.onTop;
}

bool OpenTable(const Options& o, std::optional<Alphabet>& table, std::string& error) {
  table = Alphabet::Load(o.table, error);
  return table.has_value();
}

bool OpenSink(const Options& o, std::ostream& out, std::function<std::uint32_t()> now, Sink& s,
              std::string& error) {
  switch (o.output) {
    case Options::Output::Auto:
    case Options::Output::XTest:
    case Options::Output::Uinput:
    case Options::Output::Wlroots:
    case Options::Output::Kwin:
    case Options::Output::Mutter:
    case Options::Output::SendInput: {
      std::unique_ptr<InputSink> platform = OpenPlatformSink(o, error, &s.route);
      if (!platform) return false;
      auto guard = std::make_unique<GuardedSink>(RouteName(s.route), std::move(platform));
      s.guard = guard.get();
      s.sink = std::move(guard);
      break;
    }
    case Options::Output::Print:
      s.sink = std::make_unique<PrintSink>(out, std::move(now));
      break;
    case Options::Output::Text: {
      auto t = std::make_unique<TextSink>();
      s.text = t.get();
      s.sink = std::move(t);
      break;
    }
    case Options::Output::None:
      s.sink = std::make_unique<NoSink>();
      break;
  }
  return s.sink != nullptr;
}

bool ReopenSink(const Options& o, Sink& sink, std::string& back, std::string& error) {
  if (!sink.guard) return false;
  Options same = o;
  same.output = sink.route;
  std::unique_ptr<InputSink> platform = OpenPlatformSink(same, error);
  // Opened, yet already gone (a compositor on its way out).
  if (platform && !(error = platform->Failure()).empty()) platform.reset();
  if (!platform) return false;
  back = sink.guard->Replace(std::move(platform));
  return true;
}

}  // namespace tavrel
