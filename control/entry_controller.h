// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic of the main window: joystick events become strokes, quick
// gestures, dwell and switch completions, mouse motion and clicks, and the
// tracing, saving and opening of the square. It reaches the world only
// through its seams; the window owns it and implements them.
//
// Every handler looks at mouse mode first, then at tracing, and only then
// does text entry. Nothing resets a gesture across a change of mode, dwell
// or square.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/commands.h"
#include "control/learned_file.h"
#include "control/prompts.h"
#include "control/square_file.h"
#include "control/stored_settings.h"
#include "control/window_parts.h"
#include "joystick/joystick.h"
#include "recognition/alphabet.h"
#include "recognition/geometry.h"
#include "recognition/square.h"

namespace tavrel {

class CEventOutput;
class Clock;
class Completion;
class TimerHost;
class View;
struct WindowParts;

class CEntryController {
 public:
  static constexpr double kBandFraction = 0.8;
  static constexpr std::int32_t kDefaultDwellMs = 160;
  static constexpr std::int32_t kMaxDwellMs = 2000;
  static constexpr std::size_t kTraceBlock = 256;
  static const char* const kTraceCaption;
  static const char* const kTraceText;
  static const FileChoice kSquareFileChoice;
  // In the language chosen.
  static FileChoice SquareFileChoice();
  // The stroke that turns mouse mode on: BR TR BL TR, a lightning bolt. No
  // entry of the table, nor any capital, is within one corner of it (one
  // added, dropped or changed), and a quick flick visits no corner at all.
  static constexpr SequenceCode kMouseModeStroke = tavrel::kMouseModeStroke;

  CEntryController(View& view, Clock& clock, CEventOutput& output, Prompts& prompts);
  ~CEntryController();
  CEntryController(const CEntryController&) = delete;
  CEntryController& operator=(const CEntryController&) = delete;

  // Puts the slot functions into slots 0, 3, 4, 5 and 6, in that order, and
  // the note that the stick moves while it should rest.
  void RegisterHandlers(CJoystick& joystick);
  // Puts OnJoystickLost into the error slot (1).
  void RegisterLostHandler(CJoystick& joystick);
  // A window's start, the same on every front end: the settings of the
  // command line, the square file (a bad one is said through the prompts),
  // the poller's handlers, then the poller on `host`.
  void StartWindow(const WindowParts& parts, CJoystick& joystick, TimerHost& host);

  // Joystick events: positions in hundredths of a volt.
  void OnJoystickAcquired(std::int32_t x, std::int32_t y);
  void OnJoystickMove(std::int32_t x, std::int32_t y);
  void OnJoystickSample(std::int32_t x, std::int32_t y);
  void OnSwitchDown(std::int32_t x, std::int32_t y);
  void OnSwitchUp(std::int32_t x, std::int32_t y);
  void CompleteStroke();
  // A read failed, so polling stops: a button we hold is released, and a
  // gesture in progress is dropped, ending as a stroke without a character.
  // Then the lost handler runs, told whether a gesture was dropped. What
  // the rest of the failing tick reports is ignored (its values are not
  // the stick's), until the poller has settled again.
  void OnJoystickLost(std::int32_t x, std::int32_t y);
  // Whether a Sample like the last one would change nothing, and until
  // when (a dwell being timed).
  CJoystick::Rest AtRest() const;

  // Commands.
  void OnDefineSquare();
  void OnFileSaveAs();
  void OnFileOpen();
  // Define Square is refused in mouse mode and while it already runs.
  bool CanDefineSquare() const { return !m_mouseMode && !m_tracing; }
  // Open and Save As without their dialogs. False, with `error` naming the
  // file and what went wrong, changes nothing.
  bool OpenSquareFile(const std::string& path, std::string& error);
  bool SaveSquareFile(const std::string& path, std::string& error) const;
  SquareFileValues SquareValues() const;
  void SetSquareValues(const SquareFileValues& values);
  // What File > Remember Settings keeps: the settings in force, with the
  // front end's own (the Custom item's value, Always on Top) and the table
  // to come back to.
  StoredSettings ToStore(std::int32_t customDwellMs, bool onTop, const std::string& table) const;

  // Settings.
  void SetMouseMode(bool on) { m_mouseMode = on ? 1 : 0; }
  bool IsMouseMode() const { return m_mouseMode != 0; }
  void SetDwellTime(std::int32_t ms) { m_dwellTime = ms; }
  std::int32_t DwellTime() const { return m_dwellTime; }
  // Tells the window when the poller has settled (its wait box goes).
  void SetAcquiredHandler(void (*handler)(void* context), void* context) {
    m_onAcquired = handler;
    m_onAcquiredContext = context;
  }
  // Tells the window when a stroke changed the mode.
  void SetModeHandler(void (*handler)(void* context), void* context) {
    m_onMode = handler;
    m_onModeContext = context;
  }
  // Both of the above for a window that has OnJoystickAcquired and
  // UpdateAllItems, as every front end's main window has.
  template <class Window>
  void TellWindow(Window& window) {
    SetAcquiredHandler([](void* w) { static_cast<Window*>(w)->OnJoystickAcquired(); }, &window);
    SetModeHandler([](void* w) { static_cast<Window*>(w)->UpdateAllItems(); }, &window);
  }
  void SetLostHandler(void (*handler)(void* context, bool gestureDropped), void* context) {
    m_onLost = handler;
    m_onLostContext = context;
  }
  // What the acquisition tells the person: the stick still moves when it
  // should rest (acquiring waits for it), or it rests too far off centre
  // to be taken for the centre.
  enum class RestNote { Moving, FarOff };
  void SetRestNoteHandler(void (*handler)(void* context, RestNote note), void* context) {
    m_onRestNote = handler;
    m_onRestNoteContext = context;
  }
  // The rest the square's centre answers to, in hundredths of a volt.
  Point RestCentre() const {
    return {(m_joystickRange.left + m_joystickRange.right) / 2,
            (m_joystickRange.top + m_joystickRange.bottom) / 2};
  }
  // How far a resting stick may be off the nominal centre, on each axis,
  // and still be taken for the centre: further, it is held, not resting.
  static constexpr std::int32_t kMaxRestOffset = 60;
  bool LeftButtonHeld() const { return m_leftButtonDown != 0; }
  // While the window waits for a joystick to be plugged in, its caption
  // and its square say so.
  void SetUnplugged(bool on) { m_unplugged = on; }
  // In the language chosen.
  std::string Caption() const {
    return Tr("Window", m_unplugged ? kPlugInCaption : IsMouseMode() ? kMouseModeCaption : kMainCaption);
  }
  // What the square shows over its upper half; empty: nothing.
  std::string Hint() const {
    return m_unplugged ? Tr("Window", kPlugInText) : IsMouseMode() ? Tr("Window", kMouseHintText) : "";
  }
  // Word completion: offered after each letter, picked with a one-corner
  // stroke to a pick corner. Off (the default), nothing behaves
  // differently; without a completion it cannot be turned on.
  void SetCompletion(Completion* completion) { m_completionSource = completion; }
  void SetCompletionOn(bool on);
  bool CanComplete() const { return m_completionSource != nullptr; }
  // Learning the person's words (Mode > Learn My Words) into `file`, where
  // there is one; `paused` says when the keys do not go to the person's
  // own text (a box of ours has the keyboard, or a password field).
  void SetLearnedFile(LearnedFile* file) { m_learnedFile = file; }
  void SetLearningPause(std::function<bool()> paused) { m_learningPaused = std::move(paused); }
  // False, with the reason said in a box, when the file cannot be read.
  bool SetLearningOn(bool on);
  bool LearningOn() const { return m_learning; }
  bool CanLearn() const { return m_learnedFile != nullptr && m_completionSource != nullptr; }
  // Help > Forget Learned Words, once the person says yes.
  void OnForgetLearned();
  // Mode > Language: the texts, and completion and learning, in `language`.
  // What was learned so far is written first; without other languages'
  // words, only the texts change. False when it is the language already.
  bool UseLanguage(Language language);
  // The table strokes type from; it must outlive the controller. The first
  // table set is the one the extended table's menu item returns to.
  void SetAlphabet(const Alphabet& alphabet);
  const Alphabet& GetAlphabet() const { return m_square.GetAlphabet(); }
  // The menu's item: the extended table, or back to the first table.
  void SetExtendedOn(bool on);
  // What the window shows; a change repaints it (the front end resizes).
  void SetAppearance(const Appearance& look);
  // A View item: a size, or High Contrast or Transcript turned over.
  void OnView(int command);
  const Appearance& GetAppearance() const { return m_look; }
  // An accent stroke waiting for its letter; 0 when none.
  Character PendingAccent() const { return m_accent; }
  // What the menu's update rules read.
  Settings MenuSettings() const {
    Settings s{IsMouseMode(), m_dwellTime, m_completion != nullptr, CanComplete(),
               GetAlphabet().Name() == "extended", m_look.sizePercent, m_look.highContrast,
               m_look.transcript};
    s.learning = m_learning;
    s.canLearn = CanLearn();
    s.language = CurrentLanguage();
    return s;
  }
  // The completion in force: nullptr while it is off.
  const Completion* ActiveCompletion() const { return m_completion; }

  // For drawing and tests.
  const CSquare& Square() const { return m_square; }
  const Rect& SquareArea() const { return m_squareArea; }
  const Rect& DwellZone() const { return m_dwellZone; }
  bool IsTracing() const { return m_tracing != 0; }
  bool SomethingInProgress() const;
  Point MouseVelocity() const { return m_mouseVelocity; }
  bool StartMarkerSent() const { return m_startMarkerSent != 0; }
  bool SpacePending() const { return m_spacePending != 0; }
  bool BackspacePending() const { return m_backspacePending != 0; }

 // Releases the left button when our switch left it down: at the end, and
  // when the session ends under us, which gives no time for an orderly one.
  void ReleaseHeldButton();

 private:
  // Marker 4, then the character `code` (0: the no-character marker); the
  // stroke and the quick gesture are over. An accent waits for the next
  // character instead.
  void EndGesture(Character code);
  // The character, with completion's backspaces before it.
  void Type(Character code);
  // The rule of when learning pauses, asked at each word.
  std::function<bool()> Paused() const;
  void KeepLearned();
  // A one-corner stroke to a pick corner with a word offered there: marker
  // 4, then the rest of the word and a space. False when it picks nothing.
  bool PickWord();
  Point ToSquare(std::int32_t x, std::int32_t y) const;
  // A stick resting where the nominal mapping puts it outside the centre
  // box would end no stroke: the mapping moves so that the rest is the
  // centre. One that rests inside keeps the nominal mapping, exactly.
  void TakeRest(Point rest);
  // How far `p` is from the nominal centre, when within kMaxRestOffset.
  static std::optional<Point> OffNominalCentre(Point p);
  void Note(RestNote note) const {
    if (m_onRestNote) m_onRestNote(m_onRestNoteContext, note);
  }
  // The bounding box of the traced points within the square area; false
  // when an axis has no usable point.
  bool TracedRect(Rect& out, std::string& why) const;

  View& m_view;
  Clock& m_clock;
  CEventOutput& m_output;
  Prompts& m_prompts;

  Rect m_joystickRange;
  Rect m_squareArea{15, 15, 315, 315};
  Rect m_dwellZone;
  Rect m_mouseRange{-4, -4, 4, 4};
  Rect m_mouseDeadZone;
  Point m_mouseVelocity{0, 0};
  Point m_lastSample{0, 0};  // as the poller gave it
  CSquare m_square{m_squareArea};
  std::unique_ptr<std::vector<Point>> m_tracePoints;  // exactly while tracing
  std::int32_t m_tracing = 0;
  std::int32_t m_mouseMode = 0;
  std::int32_t m_spacePending = 0;
  std::int32_t m_backspacePending = 0;
  std::int32_t m_startMarkerSent = 0;
  std::int32_t m_dwellTime = kDefaultDwellMs;
  // Whether our press is still out without its release: a joystick lost
  // while it is down, or the end of the program, must not leave it held.
  std::int32_t m_leftButtonDown = 0;
  std::int32_t m_lost = 0;
  void (*m_onAcquired)(void*) = nullptr;
  void* m_onAcquiredContext = nullptr;
  void (*m_onMode)(void*) = nullptr;
  void* m_onModeContext = nullptr;
  void (*m_onLost)(void*, bool) = nullptr;
  void* m_onLostContext = nullptr;
  void (*m_onRestNote)(void*, RestNote) = nullptr;
  void* m_onRestNoteContext = nullptr;
  // After Define Square the rest is taken again, from samples while
  // nothing is in progress.
  bool m_retakeRest = false;
  bool m_unplugged = false;
  RestFinder m_restAfterTracing;
  Completion* m_completionSource = nullptr;
  LearnedFile* m_learnedFile = nullptr;
  std::function<Completion*(Language)> m_completionIn;
  std::function<LearnedFile*(Language)> m_learnedIn;
  std::function<bool()> m_learningPaused;
  bool m_learning = false;
  Completion* m_completion = nullptr;
  const Alphabet* m_firstAlphabet = nullptr;
  Character m_accent = 0;
  Appearance m_look;
};

// What a front end says of a note, in the user's words.
std::string RestNoteText(CEntryController::RestNote note);

// The single controller, which the poller's slot functions reach.
extern CEntryController* g_entryController;
// The tick at which the point entered the centre box; 0: no dwell timed.
extern std::uint32_t s_dwellStartTick;

}  // namespace tavrel
