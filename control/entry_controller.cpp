// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/entry_controller.h"

#include "control/square_file.h"
#include "control/window_parts.h"
#include "joystick/clock.h"
#include "joystick/joystick.h"
#include "output/event_output.h"
#include "recognition/canvas.h"
#include "recognition/view.h"
#include "words/completion.h"

namespace tavrel {

CEntryController* g_entryController = nullptr;
std::uint32_t s_dwellStartTick = 0;

const char* const CEntryController::kTraceCaption = TAVREL_TR_NOOP("Boxes", "Trace Square");
const char* const CEntryController::kTraceText =
    TAVREL_TR_NOOP("Boxes",
                   "Slowly trace your square. After you do, do you want to keep it?\n"
                   "(You may want to move this window out of the way first.)");
const FileChoice CEntryController::kSquareFileChoice{"square.txt", ".txt",
                                                     TAVREL_TR_NOOP("Boxes", "Square Files (*.txt)|*.txt|")};

FileChoice CEntryController::SquareFileChoice() {
  FileChoice choice = kSquareFileChoice;
  choice.filter = Tr("Boxes", kSquareFileChoice.filter.c_str());
  return choice;
}

namespace {

// The slot functions: plain functions that reach the controller through the
// global pointer.
template <void (CEntryController::*Handler)(std::int32_t, std::int32_t)>
void Forward(std::int32_t x, std::int32_t y) {
  if (g_entryController) (g_entryController->*Handler)(x, y);
}

}  // namespace

CEntryController::CEntryController(View& view, Clock& clock, CEventOutput& output,
                                   Prompts& prompts)
    : m_view(view), m_clock(clock), m_output(output), m_prompts(prompts) {
  CJoystick::GetDefaultRange(m_joystickRange);
  m_dwellZone = CenteredRect(m_squareArea, 17);
  m_mouseDeadZone = CenteredRect(m_mouseRange, 1);
  g_entryController = this;
}

CEntryController::~CEntryController() {
  ReleaseHeldButton();
  if (g_entryController == this) g_entryController = nullptr;
}

void CEntryController::RegisterHandlers(CJoystick& joystick) {
  joystick.SetHandler(Slot(JoystickEvent::Acquired), Forward<&CEntryController::OnJoystickAcquired>);
  joystick.SetHandler(Slot(JoystickEvent::Sample), Forward<&CEntryController::OnJoystickSample>);
  joystick.SetHandler(Slot(JoystickEvent::Move), Forward<&CEntryController::OnJoystickMove>);
  joystick.SetHandler(Slot(JoystickEvent::SwitchDown), Forward<&CEntryController::OnSwitchDown>);
  joystick.SetHandler(Slot(JoystickEvent::SwitchUp), Forward<&CEntryController::OnSwitchUp>);
  joystick.SetRestQuery(
      [] { return g_entryController ? g_entryController->AtRest() : CJoystick::Rest{}; });
  joystick.SetUnsteadyHandler([] {
    if (g_entryController) g_entryController->Note(RestNote::Moving);
  });
}

void CEntryController::RegisterLostHandler(CJoystick& joystick) {
  joystick.SetHandler(Slot(JoystickEvent::Error), Forward<&CEntryController::OnJoystickLost>);
}

void CEntryController::StartWindow(const WindowParts& parts, CJoystick& joystick, TimerHost& host) {
  SetMouseMode(parts.mouseMode);
  SetDwellTime(parts.dwellMs);
  SetCompletion(parts.completion);
  SetCompletionOn(parts.completeAtStart);
  SetLearnedFile(parts.learned);
  m_completionIn = parts.completionIn;
  m_learnedIn = parts.learnedIn;
  if (parts.learnAtStart) SetLearningOn(true);
  if (parts.alphabet) SetAlphabet(*parts.alphabet);
  if (parts.extendedAtStart) SetExtendedOn(true);
  SetAppearance(parts.appearance);
  if (parts.square) SetSquareValues(*parts.square);
  if (!parts.squarePath.empty()) {
    std::string error;
    if (!OpenSquareFile(parts.squarePath, error)) m_prompts.ShowError(error);
  }
  RegisterHandlers(joystick);
  RegisterLostHandler(joystick);
  joystick.SetSleep(parts.sleep);
  if (parts.beforeStart) parts.beforeStart();
  // A timer that cannot start leaves the wait box up and no event comes.
  joystick.Start(host);
}

Point CEntryController::ToSquare(std::int32_t x, std::int32_t y) const {
  Point p{x, y};
  MapPoint(p, m_joystickRange, m_squareArea);
  return p;
}

bool CEntryController::SomethingInProgress() const {
  return !m_square.StrokePoints().empty() || m_spacePending || m_backspacePending;
}

void CEntryController::OnJoystickAcquired(std::int32_t x, std::int32_t y) {
  m_lost = 0;
  TakeRest({x, y});
  // The model of next words, read since the start, is there for the first
  // stroke.
  if (m_completion) {
    m_completion->WaitForModel();
    m_view.Invalidate();
  }
  if (m_onAcquired) m_onAcquired(m_onAcquiredContext);
}

std::string RestNoteText(CEntryController::RestNote note) {
  switch (note) {
    case CEntryController::RestNote::Moving:
      return Tr("Messages",
                "the joystick moves: leave it at rest; it is taken up once it has rested for half a second");
    case CEntryController::RestNote::FarOff:
      break;
  }
  return Tr("Messages",
            "the joystick rests far off its centre (more than 0.6 V on an axis), so a stroke may not "
            "end: check that nothing leans on it, then File > Define Square or start the program again "
            "with it at rest");
}

std::optional<Point> CEntryController::OffNominalCentre(Point p) {
  Rect nominal;
  CJoystick::GetDefaultRange(nominal);
  // In 64 bits: a broken driver's reading may be anything.
  const std::int64_t dx = std::int64_t{p.x} - (nominal.left + nominal.right) / 2;
  const std::int64_t dy = std::int64_t{p.y} - (nominal.top + nominal.bottom) / 2;
  if (dx < -kMaxRestOffset || dx > kMaxRestOffset || dy < -kMaxRestOffset || dy > kMaxRestOffset) {
    return std::nullopt;
  }
  return Point{static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)};
}

void CEntryController::TakeRest(Point rest) {
  m_retakeRest = false;
  Rect nominal;
  CJoystick::GetDefaultRange(nominal);
  m_joystickRange = nominal;
  Point at = rest;
  MapPoint(at, nominal, m_squareArea);
  if (PtInRect(m_dwellZone, at)) return;
  const std::optional<Point> off = OffNominalCentre(rest);
  if (!off) {
    Note(RestNote::FarOff);
    return;
  }
  const std::int32_t sx = off->x, sy = off->y;
  m_joystickRange = Rect{nominal.left + sx, nominal.top + sy, nominal.right + sx, nominal.bottom + sy};
}

void CEntryController::OnJoystickMove(std::int32_t x, std::int32_t y) {
  if (m_lost) return;
  if (m_mouseMode) {
    Point v{x, y};
    MapPoint(v, m_joystickRange, m_mouseRange);
    m_mouseVelocity = PtInRect(m_mouseDeadZone, v) ? Point{0, 0} : v;
    return;
  }
  const Point p = ToSquare(x, y);
  if (m_tracing) {
    if (m_tracePoints->size() == m_tracePoints->capacity()) {
      m_tracePoints->reserve(m_tracePoints->capacity() + kTraceBlock);
    }
    m_tracePoints->push_back(p);
    m_view.DrawDot(p, kYellow);
    return;
  }
  if (!m_square.StrokePoints().empty()) {
    m_square.AddPoint(p, m_view);
    return;
  }
  if (m_square.WhichCorner(p) != 0) {
    m_square.AddPoint(p, m_view);
    m_spacePending = 0;
    m_backspacePending = 0;
  } else if (m_square.InRightZone(p, kBandFraction)) {
    // Right before left: the last band visited wins.
    m_spacePending = 1;
    m_backspacePending = 0;
    m_view.DrawDot(p, kMagenta);
  } else if (m_square.InLeftZone(p, kBandFraction)) {
    m_backspacePending = 1;
    m_spacePending = 0;
    m_view.DrawDot(p, kMagenta);
  } else {
    return;
  }
  if (!m_startMarkerSent) {
    m_output.SendCharacter(static_cast<signed char>(vk::kGestureStarted));
    m_startMarkerSent = 1;
  }
}

void CEntryController::OnJoystickSample(std::int32_t x, std::int32_t y) {
  if (m_lost) return;
  if (m_completion && m_completion->Poll()) m_view.Invalidate();
  m_lastSample = {x, y};
  if (m_retakeRest && !m_tracing) {
    // Only while the stick is left alone near its centre: a hand that
    // moves the pointer, or holds it in a corner or a band, holds it further
    // off than a rest can be. A stroke begun before the rest is taken may
    // be in progress: only the new rest can end it.
    if (m_mouseMode || !OffNominalCentre({x, y})) {
      m_restAfterTracing.Clear();
    } else {
      const std::uint32_t now = m_clock.TickCount();
      m_restAfterTracing.Push({x, y}, now);
      if (const std::optional<Point> rest = m_restAfterTracing.Rest(now);
          rest && m_restAfterTracing.Spans(now)) {
        TakeRest(*rest);
      }
    }
  }
  if (m_mouseMode) {
    if (m_mouseVelocity.x != 0 || m_mouseVelocity.y != 0) {
      m_output.MoveMouse(m_mouseVelocity.x, m_mouseVelocity.y);
    }
    return;
  }
  if (m_tracing || m_dwellTime == 0 || !SomethingInProgress()) return;
  const Point p = ToSquare(x, y);
  if (s_dwellStartTick != 0) {
    if (!PtInRect(m_dwellZone, p)) {
      s_dwellStartTick = 0;
      return;
    }
    // Unsigned: the wrap of the tick count does no harm.
    const std::uint32_t elapsed = m_clock.TickCount() - s_dwellStartTick;
    if (elapsed > static_cast<std::uint32_t>(m_dwellTime)) {
      s_dwellStartTick = 0;
      CompleteStroke();
    }
    return;
  }
  if (PtInRect(m_dwellZone, p)) s_dwellStartTick = m_clock.TickCount();
}

CJoystick::Rest CEntryController::AtRest() const {
  if (m_lost) return {true};
  // The rest is being taken again: it needs the ticks of half a second.
  if (m_retakeRest && !m_tracing) return {false};
  if (m_mouseMode) return {m_mouseVelocity.x == 0 && m_mouseVelocity.y == 0};
  if (m_tracing || m_dwellTime == 0 || !SomethingInProgress()) return {true};
  if (s_dwellStartTick != 0) {
    return {true, true, s_dwellStartTick + static_cast<std::uint32_t>(m_dwellTime) + 1};
  }
  // Out of the box; or timed from a count of 0, which the next Sample
  // takes for none and times afresh.
  return {!PtInRect(m_dwellZone, ToSquare(m_lastSample.x, m_lastSample.y))};
}

void CEntryController::OnSwitchDown(std::int32_t, std::int32_t) {
  if (m_lost) return;
  // Our button may still be down from a press whose release went to text
  // entry; a second press would never be matched.
  if (m_mouseMode && !m_leftButtonDown) {
    m_output.PressLeftButton();
    m_leftButtonDown = 1;
  }
}

void CEntryController::OnSwitchUp(std::int32_t, std::int32_t) {
  if (m_lost) return;
  if (m_mouseMode) {
    // Only what we pressed: a switch pressed in text mode, or before a
    // lost joystick released our button, has nothing of ours to release.
    ReleaseHeldButton();
    return;
  }
  if (m_tracing || m_dwellTime != 0 || !SomethingInProgress()) return;
  CompleteStroke();
}

void CEntryController::ReleaseHeldButton() {
  if (!m_leftButtonDown) return;
  m_output.ReleaseLeftButton();
  m_leftButtonDown = 0;
}

void CEntryController::OnJoystickLost(std::int32_t, std::int32_t) {
  // Each failed read of the tick reports; once is enough.
  if (m_lost) return;
  m_lost = 1;
  ReleaseHeldButton();
  const bool dropped = SomethingInProgress();
  if (dropped) {
    m_square.EndStroke();
    EndGesture(0);
  }
  s_dwellStartTick = 0;
  if (m_onLost) m_onLost(m_onLostContext, dropped);
}

void CEntryController::EndGesture(Character code) {
  m_output.SendKeyStroke(vk::kGestureEnded);
  m_startMarkerSent = 0;
  m_spacePending = 0;
  m_backspacePending = 0;
  const Character accent = m_accent;
  if (IsAccent(code)) {
    // It waits for its letter; two accents in a row: the second waits.
    m_accent = code;
    m_output.SendAnyCharacter(0);
  } else if (accent != 0 && code != 0) {
    m_accent = 0;
    if (code == '\b') {
      m_output.SendAnyCharacter(0);  // taken back before it typed anything
    } else if (const Character composed = Compose(accent, code); composed != 0) {
      Type(composed);
    } else {
      // No letter with that accent: the accent as itself, then the character.
      for (const Character c : SpacingForm(accent)) Type(c);
      if (code != ' ') Type(code);
    }
  } else {
    // A stroke without a character leaves an accent waiting.
    Type(code);
  }
  m_view.Invalidate();
}

void CEntryController::Type(Character code) {
  if (m_completion) {
    for (std::size_t n = m_completion->BackspacesBefore(code); n > 0; --n) {
      m_output.SendCharacter('\b');
    }
  }
  m_output.SendAnyCharacter(code);
  if (m_completion) m_completion->Typed(code);
  KeepLearned();
}

void CEntryController::KeepLearned() {
  // Words are learned only as they are typed or picked: written then, at
  // most every 30 s, and at the end.
  if (m_learning) m_learnedFile->Tick(m_clock.TickCount());
}

void CEntryController::SetAlphabet(const Alphabet& alphabet) {
  if (!m_firstAlphabet) m_firstAlphabet = &alphabet;
  const bool same = &alphabet == &GetAlphabet();
  m_square.SetAlphabet(alphabet);
  // A repaint only for a change: a waiting accent goes.
  if (same || m_accent == 0) return;
  m_accent = 0;
  m_view.Invalidate();
}

void CEntryController::SetAppearance(const Appearance& look) {
  if (look == m_look) return;
  m_look = look;
  m_view.Invalidate();
}

void CEntryController::OnView(int command) {
  Appearance look = m_look;
  if (const std::int32_t size = SizeOf(command)) look.sizePercent = size;
  if (command == cmd::kHighContrast) look.highContrast = !look.highContrast;
  if (command == cmd::kTranscript) look.transcript = !look.transcript;
  SetAppearance(look);
}

void CEntryController::SetExtendedOn(bool on) {
  const Alphabet& first = m_firstAlphabet ? *m_firstAlphabet : Alphabet::Default();
  const Alphabet& next = on ? Alphabet::Extended() : (first.Name() == "extended" ? Alphabet::Default() : first);
  if (&next != &GetAlphabet()) SetAlphabet(next);
}

void CEntryController::SetCompletionOn(bool on) {
  Completion* const next = on ? m_completionSource : nullptr;
  if (next == m_completion) return;
  m_completion = next;
  if (m_completion) m_completion->Prepare();
  // The candidates come or go.
  m_view.Invalidate();
}

std::function<bool()> CEntryController::Paused() const {
  // Asked at each word: the front end may set its rule later.
  return [this] { return m_learningPaused && m_learningPaused(); };
}

bool CEntryController::SetLearningOn(bool on) {
  if (!CanLearn() || on == m_learning) return on == m_learning;
  std::string error;
  if (on && !m_learnedFile->Open(error)) {
    m_prompts.ShowError(error);
    return false;
  }
  if (!on && !m_learnedFile->Save(error)) m_prompts.ShowError(error);
  m_learning = on;
  m_completionSource->SetLearning(on ? &m_learnedFile->Words() : nullptr, Paused());
  m_view.Invalidate();
  return true;
}

bool CEntryController::UseLanguage(Language language) {
  if (language == CurrentLanguage()) return false;
  const bool completing = m_completion != nullptr, learning = m_learning;
  // The words learned so far go to their own language's file.
  if (learning) SetLearningOn(false);
  SetLanguage(language);
  if (m_completionIn) {
    SetCompletionOn(false);
    SetCompletion(m_completionIn(language));
    SetCompletionOn(completing);
  }
  if (m_learnedIn) SetLearnedFile(m_learnedIn(language));
  if (learning) SetLearningOn(true);
  m_view.Invalidate();
  return true;
}

void CEntryController::OnForgetLearned() {
  if (!CanLearn()) return;
  if (m_prompts.AskYesNoCancel(Tr("Boxes", "Forget Learned Words"),
                               Tr("Boxes", "Forget every word learned so far? They cannot be brought back.")) !=
      Prompts::Answer::Yes) {
    return;
  }
  std::string error;
  if (!m_learnedFile->Open(error) || !m_learnedFile->Forget(error)) m_prompts.ShowError(error);
  m_completionSource->SetLearning(m_learning ? &m_learnedFile->Words() : nullptr, Paused());
  m_view.Invalidate();
}

bool CEntryController::PickWord() {
  if (!m_completion || m_spacePending || m_backspacePending) return false;
  const SequenceCode code = m_square.GetSequenceCode();
  // A single corner: its code is one digit, the corner itself.
  if (code <= 0 || code > 0xF) return false;
  const std::optional<std::string> typed = m_completion->Pick(static_cast<std::int32_t>(code));
  if (!typed) return false;
  m_square.EndStroke();
  m_output.SendKeyStroke(vk::kGestureEnded);
  m_startMarkerSent = 0;
  // The word is what was asked for: an accent waiting is dropped.
  m_accent = 0;
  // Through the same keys as the table's characters, accents and all.
  for (const Character c : Utf32(*typed).value_or(U"")) m_output.SendAnyCharacter(c);
  KeepLearned();
  m_view.Invalidate();
  return true;
}

void CEntryController::CompleteStroke() {
  if (!SomethingInProgress()) return;
  if (PickWord()) return;
  // Asked before EndStroke clears the code; the table has no key for it.
  const bool command = !m_spacePending && !m_backspacePending &&
                       m_square.GetSequenceCode() == kMouseModeStroke;
  EndGesture(m_spacePending ? ' ' : m_backspacePending ? '\b' : m_square.EndStroke());
  if (!command) return;
  m_mouseMode = 1;
  if (m_onMode) m_onMode(m_onModeContext);
}

bool CEntryController::TracedRect(Rect& out, std::string& why) const {
  const Rect& a = m_squareArea;
  Rect r{a.right, a.bottom, a.left, a.top};
  bool haveX = false, haveY = false;
  for (const Point& p : *m_tracePoints) {
    // The axes count apart: an x inside the area counts whatever y is.
    if (p.x >= a.left && p.x <= a.right) {
      haveX = true;
      if (p.x < r.left) r.left = p.x;
      if (p.x > r.right) r.right = p.x;
    }
    if (p.y >= a.top && p.y <= a.bottom) {
      haveY = true;
      if (p.y < r.top) r.top = p.y;
      if (p.y > r.bottom) r.bottom = p.y;
    }
  }
  if (!haveX || !haveY) {
    why = !haveX && !haveY
              ? Tr("Messages",
                   "Nothing usable was traced: no traced point lay within the square area at all. "
                   "The square is unchanged.")
          : !haveX ? Tr("Messages",
                        "Nothing usable was traced: no traced point lay within the square area from left "
                        "to right. The square is unchanged.")
                   : Tr("Messages",
                        "Nothing usable was traced: no traced point lay within the square area from top "
                        "to bottom. The square is unchanged.");
    return false;
  }
  out = r;
  return true;
}

void CEntryController::OnDefineSquare() {
  // A second one (its accelerator works while the box is open) would pull
  // the trace list from under the first.
  if (!CanDefineSquare()) return;
  m_tracePoints = std::make_unique<std::vector<Point>>();
  m_tracing = 1;
  for (;;) {
    const Prompts::Answer answer = m_prompts.AskYesNoCancel(Tr("Boxes", kTraceCaption), Tr("Boxes", kTraceText));
    if (answer == Prompts::Answer::No) {
      std::vector<Point>().swap(*m_tracePoints);
      m_view.Invalidate();
      continue;
    }
    if (answer == Prompts::Answer::Yes) {
      Rect traced;
      std::string why;
      if (TracedRect(traced, why)) {
        m_square.SetSquareRect(traced);
      } else {
        m_prompts.ShowError(why);
      }
    }
    break;
  }
  m_tracePoints.reset();
  m_tracing = 0;
  // The carer may have moved the stick, or its mount, while tracing.
  m_retakeRest = true;
  m_restAfterTracing.Clear();
  m_view.Invalidate();
}

bool CEntryController::OpenSquareFile(const std::string& path, std::string& error) {
  SquareFileValues v;
  if (!LoadSquareFile(path, v, error)) return false;
  SetSquareValues(v);
  return true;
}

void CEntryController::SetSquareValues(const SquareFileValues& v) {
  m_square.SetSquareRect(v.rect);
  m_square.SetEntryRatio(v.entry);
  m_square.SetArmedRatio(v.armed);
  m_view.Invalidate();
}

SquareFileValues CEntryController::SquareValues() const {
  SquareFileValues v;
  m_square.GetSquareRect(v.rect);
  m_square.GetEntryRatio(v.entry);
  m_square.GetArmedRatio(v.armed);
  return v;
}

bool CEntryController::SaveSquareFile(const std::string& path, std::string& error) const {
  return tavrel::SaveSquareFile(path, SquareValues(), error);
}

StoredSettings CEntryController::ToStore(std::int32_t customDwellMs, bool onTop,
                                         const std::string& table) const {
  StoredSettings s;
  s.mouseMode = IsMouseMode();
  s.dwellMs = m_dwellTime;
  s.customDwellMs = customDwellMs;
  s.completion = m_completion != nullptr;
  s.learn = m_learning;
  s.language = InfoOf(CurrentLanguage()).code;
  s.table = table;
  s.extended = GetAlphabet().Name() == "extended";
  s.sizePercent = m_look.sizePercent;
  s.highContrast = m_look.highContrast;
  s.transcript = m_look.transcript;
  s.onTop = onTop;
  s.square = SquareValues();
  return s;
}

void CEntryController::OnFileSaveAs() {
  std::string path, error;
  if (!m_prompts.ChooseSaveFile(SquareFileChoice(), path)) return;
  if (!SaveSquareFile(path, error)) m_prompts.ShowError(error);
}

void CEntryController::OnFileOpen() {
  std::string path, error;
  if (!m_prompts.ChooseOpenFile(SquareFileChoice(), path)) return;
  if (!OpenSquareFile(path, error)) m_prompts.ShowError(error);
}

}  // namespace tavrel
