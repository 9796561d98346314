// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "control/entry_controller.h"
#include "joystick/clock.h"
#include "output/event_output.h"
#include "output/sinks/print/print_sink.h"
#include "control/candidates.h"
#include "control/transcript.h"
#include "tests/fakes/fake_prompts.h"
#include "tests/fakes/recording_canvas.h"
#include "tests/fakes/recording_view.h"
#include "words/completion.h"
#include "words/word_list.h"

namespace tavrel {
namespace {

using Lines = std::vector<std::string>;
using Answer = Prompts::Answer;

// Raw positions (hundredths of a volt) and where they land on the square
// area (15, 15, 315, 315).
constexpr Point kRest{296, 279};   // (165, 165): the centre box
constexpr Point kTL{140, 435};     // (32, 32)
constexpr Point kTR{452, 435};     // (297, 32)
constexpr Point kBR{452, 123};     // (297, 297)
constexpr Point kBL{140, 123};     // (32, 297)
constexpr Point kRight{431, 279};  // (280, 165): the right band
constexpr Point kLeft{161, 279};   // (49, 165): the left band
constexpr Point kTopMiddle{296, 435};  // (165, 32): no corner, no band

// A raw position that maps exactly onto the screen point s.
Point RawFor(Point s) {
  const Rect range{120, 455, 472, 103}, area{15, 15, 315, 315};
  Point raw{};
  for (int x = -2000; x <= 2000; ++x) {
    Point p{x, 279};
    MapPoint(p, range, area);
    if (p.x == s.x) {
      raw.x = x;
      break;
    }
  }
  for (int y = -2000; y <= 2000; ++y) {
    Point p{296, y};
    MapPoint(p, range, area);
    if (p.y == s.y) {
      raw.y = y;
      break;
    }
  }
  return raw;
}

class Controller : public ::testing::Test {
 protected:
  void SetUp() override { s_dwellStartTick = 0; }

  void Move(Point raw) { c.OnJoystickMove(raw.x, raw.y); }
  void Sample(Point raw) { c.OnJoystickSample(raw.x, raw.y); }
  void At(std::uint32_t ms) { clock.Set(ms); }
  // Rests in the centre box from `from` until the dwell has surely passed.
  void Dwell(std::uint32_t from) {
    for (std::uint32_t t = from; t <= from + 200; t += 5) {
      At(t);
      Sample(kRest);
    }
  }
  Lines Printed() {
    Lines lines;
    std::istringstream in(printed.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    printed.str("");
    return lines;
  }
  static Lines Keys(std::uint32_t t, std::initializer_list<const char*> codes) {
    Lines out;
    for (const char* code : codes) {
      out.push_back(std::to_string(t) + " key down " + code);
      out.push_back(std::to_string(t) + " key up " + code);
    }
    return out;
  }
  static Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }

  testing::RecordingView view;
  ManualClock clock{10000};
  std::ostringstream printed;
  PrintSink sink{printed, [this] { return clock.TickCount(); }};
  CEventOutput output{sink};
  testing::FakePrompts prompts;
  CEntryController c{view, clock, output, prompts};
};

TEST_F(Controller, StartsWithTheWindowsGeometry) {
  EXPECT_EQ(c.SquareArea(), (Rect{15, 15, 315, 315}));
  EXPECT_EQ(c.DwellZone(), (Rect{148, 148, 182, 182}));
  EXPECT_EQ(c.DwellTime(), 160);
  EXPECT_FALSE(c.IsMouseMode());
  EXPECT_EQ(g_entryController, &c);
}

TEST_F(Controller, StrokeStartsAtItsFirstCornerAndEndsAfterTheDwell) {
  Move(kRest);  // no gesture: the centre box changes nothing
  Sample(kRest);
  EXPECT_TRUE(Printed().empty());
  Move(kTL);
  EXPECT_EQ(Printed(), Keys(10000, {"0x0001"}));
  EXPECT_EQ(view.invalidates, 1);  // the corners arm
  At(10050);
  Move(kTR);
  Move(kBR);
  Move(kRest);
  At(20000);
  Sample(kRest);  // enters the box: the dwell starts
  At(20160);
  Sample(kRest);  // exactly 160 ms: not yet
  EXPECT_TRUE(Printed().empty());
  At(20161);
  Sample(kRest);
  EXPECT_EQ(Printed(), Keys(20161, {"0x0004", "0x0054"}));  // t
  EXPECT_EQ(view.invalidates, 2);
  EXPECT_FALSE(c.SomethingInProgress());
  EXPECT_FALSE(c.StartMarkerSent());
}

Point Off(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }

// A stick that rests off centre: taken for the centre when the nominal
// mapping would leave its rest outside the centre box, where no stroke
// could end; kept exactly as it is when its rest lies inside.
TEST_F(Controller, AStickRestingOffCentreIsTakenForTheCentreAndStillTypes) {
  std::vector<CEntryController::RestNote> notes;
  c.SetRestNoteHandler([](void* n, CEntryController::RestNote note) {
    static_cast<std::vector<CEntryController::RestNote>*>(n)->push_back(note);
  }, &notes);
  const struct {
    Point by;
    bool moved;
  } rows[] = {{{0, 0}, false},    {{12, -8}, false},  {{25, 15}, true},   {{-30, 25}, true},
              {{40, -30}, true},  {{-40, -40}, true}, {{60, 60}, true}};
  std::uint32_t t = 10000;
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.by.x << "," << r.by.y);
    c.OnJoystickAcquired(kRest.x + r.by.x, kRest.y + r.by.y);
    EXPECT_EQ(c.RestCentre(), r.moved ? Off(kRest, r.by) : kRest);
    // t, as in the stroke above, every point as far off as the rest.
    At(t);
    for (const Point p : {kTL, kTR, kBR, kRest}) Move(Off(p, r.by));
    for (std::uint32_t at = t; at <= t + 200; at += 5) {
      At(at);
      Sample(Off(kRest, r.by));
    }
    EXPECT_EQ(Printed(), Concat({Keys(t, {"0x0001"}), Keys(t + 165, {"0x0004", "0x0054"})}));
    t += 1000;
  }
  EXPECT_TRUE(notes.empty());
  // Further off it is held, not resting: the nominal mapping, and a word.
  c.OnJoystickAcquired(kRest.x + 61, kRest.y);
  EXPECT_EQ(c.RestCentre(), kRest);
  EXPECT_EQ(notes, std::vector<CEntryController::RestNote>{CEntryController::RestNote::FarOff});
}

// After Define Square the rest is taken again, once the stick has been
// left alone near its centre for half a second.
TEST_F(Controller, DefineSquareTakesTheRestAgainOnlyFromAStickLeftAlone) {
  c.OnJoystickAcquired(kRest.x, kRest.y);
  prompts.answers = {Answer::Cancel};
  c.OnDefineSquare();
  const Point rest = Off(kRest, {-35, 30});
  std::uint32_t t = 10000;
  const auto hold = [&](Point p, std::uint32_t ms) {
    for (std::uint32_t end = t + ms; t < end; t += 5) {
      At(t);
      Sample(p);
    }
  };
  // Held in a corner, in mouse mode, and further off than a rest: none of
  // it is a rest.
  Move(kTL);
  hold(kTL, 1000);
  c.SetMouseMode(true);
  hold(rest, 1000);
  c.SetMouseMode(false);
  hold(Off(kRest, {70, 0}), 1000);
  EXPECT_EQ(c.RestCentre(), kRest);
  EXPECT_FALSE(c.AtRest().quiet) << "it needs the ticks until it is taken";
  hold(rest, 495);
  EXPECT_EQ(c.RestCentre(), kRest) << "not yet half a second";
  hold(rest, 10);
  EXPECT_EQ(c.RestCentre(), rest);
  // Which ends the stroke begun in the corner, as the centre box does.
  EXPECT_EQ(Printed(), Keys(10000, {"0x0001"}));
  hold(rest, 200);
  EXPECT_EQ(Printed().size(), 4u);
  EXPECT_FALSE(c.SomethingInProgress());
}

TEST_F(Controller, LeavingTheBoxCancelsTheDwellAndReenteringRestartsIt) {
  Move(kBR);
  Printed();
  At(1000);
  Sample(kRest);
  At(1100);
  Sample(kTopMiddle);  // out of the box: cancelled
  At(1150);
  Sample(kRest);  // the timer starts again here
  At(1300);
  Sample(kRest);
  EXPECT_TRUE(Printed().empty());
  At(1311);
  Sample(kRest);
  EXPECT_EQ(Printed(), Keys(1311, {"0x0004", "0x006E"}));  // full stop
}

TEST_F(Controller, DwellTimerWrapsWithTheTickCount) {
  Move(kBR);
  Printed();
  At(UINT32_MAX - 100);
  Sample(kRest);
  At(60);  // 161 ms later, across the wrap
  Sample(kRest);
  EXPECT_EQ(Printed(), Keys(60, {"0x0004", "0x006E"}));
}

TEST_F(Controller, NothingInProgressSendsNoKeyAtAll) {
  Dwell(1000);
  c.SetDwellTime(0);
  c.OnSwitchUp(0, 0);
  c.CompleteStroke();
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(view.invalidates, 0);
}

TEST_F(Controller, QuickBandsGiveSpaceAndBackspaceAndTheLastBandWins) {
  struct Row {
    std::vector<Point> moves;
    const char* key;
  } rows[] = {
      {{kRight}, "0x0020"},
      {{kLeft}, "0x0008"},
      {{kRight, kLeft}, "0x0008"},
      {{kLeft, kRight}, "0x0020"},
      {{kRight, kRest, kTopMiddle}, "0x0020"},  // neither band nor corner: no change
      {{kLeft, kTL}, "0x0049"},                 // a corner turns it into a stroke: i
  };
  for (const Row& r : rows) {
    s_dwellStartTick = 0;
    At(5000);
    for (const Point& p : r.moves) Move(p);
    if (r.moves.back() == kTL) Move(kBL);
    Dwell(6000);
    EXPECT_EQ(Printed(), Concat({Keys(5000, {"0x0001"}), Keys(6165, {"0x0004", r.key})}))
        << r.key;
  }
  // One magenta dot per band move.
  int magenta = 0;
  for (const auto& d : view.dots) magenta += d.colour == kMagenta;
  EXPECT_EQ(magenta, 1 + 1 + 2 + 2 + 1 + 1);
}

TEST_F(Controller, StrokeInProgressTakesEveryMoveWhereverItLies) {
  Move(kTL);
  Move(kRight);  // a band, but the stroke is in progress: a stroke point
  Move(kRest);
  Move(kLeft);
  EXPECT_EQ(c.Square().StrokePoints().size(), 4u);
  EXPECT_FALSE(c.SpacePending());
  EXPECT_FALSE(c.BackspacePending());
  Move(kBL);
  Dwell(2000);
  EXPECT_EQ(Printed(), Concat({Keys(10000, {"0x0001"}), Keys(2165, {"0x0004", "0x0049"})}));
}

TEST_F(Controller, StrokeWithoutCharacterEndsWithTheNoCharacterMarker) {
  Move(kTR);  // TR alone is no key
  Dwell(3000);
  EXPECT_EQ(Printed(), Concat({Keys(10000, {"0x0001"}), Keys(3165, {"0x0004", "0x0005"})}));
}

TEST_F(Controller, CapitalThroughAFinalTopLeft) {
  for (Point p : {kTL, kTR, kBR, kTL}) Move(p);
  Dwell(3000);
  EXPECT_EQ(Printed(), Concat({Keys(10000, {"0x0001"}),
                               Keys(3165, {"0x0004"}),
                               {"3165 key down 0x0010", "3165 key down 0x0054", "3165 key up 0x0054",
                                "3165 key up 0x0010"}}));
}

TEST_F(Controller, WithDwellOffTheSwitchReleaseEndsTheGesture) {
  c.SetDwellTime(0);
  Move(kBR);
  Dwell(1000);  // samples never end it
  c.OnSwitchDown(kRest.x, kRest.y);
  EXPECT_EQ(Printed(), Keys(10000, {"0x0001"}));
  At(2000);
  c.OnSwitchUp(kRest.x, kRest.y);
  EXPECT_EQ(Printed(), Keys(2000, {"0x0004", "0x006E"}));

  c.SetDwellTime(160);  // with dwell on, the release does nothing
  Move(kBR);
  Printed();
  c.OnSwitchUp(0, 0);
  EXPECT_TRUE(Printed().empty());
  EXPECT_TRUE(c.SomethingInProgress());
}

TEST_F(Controller, MouseVelocityStepsOf44RawUnitsWithADeadZone) {
  c.SetMouseMode(true);
  struct Row {
    Point raw;
    Point velocity;
  } rows[] = {
      {{77, 279}, {-4, 0}},  {{163, 279}, {-4, 0}}, {{164, 279}, {-3, 0}}, {{207, 279}, {-3, 0}},
      {{208, 279}, {-2, 0}}, {{251, 279}, {-2, 0}}, {{252, 279}, {0, 0}},  {{339, 279}, {0, 0}},
      {{340, 279}, {1, 0}},  {{383, 279}, {1, 0}},  {{384, 279}, {2, 0}},  {{427, 279}, {2, 0}},
      {{428, 279}, {3, 0}},  {{471, 279}, {3, 0}},  {{472, 279}, {4, 0}},  {{515, 279}, {4, 0}},
      {{76, 279}, {-5, 0}},  {{600, 279}, {6, 0}},  // unclamped
      {{296, 236}, {0, 0}},  {{296, 323}, {0, 0}},  {{296, 235}, {0, 1}},  {{296, 192}, {0, 1}},
      {{296, 324}, {0, -2}}, {{296, 367}, {0, -2}},
      {{428, 300}, {3, -1}},  // only one component in the dead zone: it moves
      {{252, 279}, {0, 0}},   // (-1, 0): both in it
      {kRest, {0, 0}},
  };
  for (const Row& r : rows) {
    Move(r.raw);
    EXPECT_EQ(c.MouseVelocity(), r.velocity) << r.raw.x << "," << r.raw.y;
  }
  EXPECT_TRUE(Printed().empty());  // moves only set the velocity
  EXPECT_TRUE(view.dots.empty());
}

TEST_F(Controller, MouseModeMovesEverySampleAndTheSwitchIsTheLeftButton) {
  c.SetMouseMode(true);
  Sample(kRest);  // velocity (0, 0): nothing
  Move({340, 279});
  At(100);
  Sample({9999, 9999});  // the sample's own position plays no part
  At(105);
  c.OnSwitchDown(0, 0);
  Sample(kRest);  // the joystick rests near the last move: the velocity stays
  At(110);
  c.OnSwitchUp(0, 0);
  EXPECT_EQ(Printed(), (Lines{"100 mouse move 1 0", "105 mouse left down", "105 mouse move 1 0",
                              "110 mouse left up"}));
}

TEST_F(Controller, ModeChangesKeepTheGestureAndTheVelocity) {
  Move(kTL);  // a stroke begins
  c.SetMouseMode(true);
  Move({472, 279});  // velocity (4, 0)
  c.OnSwitchDown(0, 0);
  c.SetMouseMode(false);  // the release now goes to text entry
  c.OnSwitchUp(0, 0);
  EXPECT_EQ(c.Square().StrokePoints().size(), 1u);
  EXPECT_EQ(c.Square().Corner(0).IsArmed(), 1);
  Move(kBL);
  Dwell(500);
  c.SetMouseMode(true);
  At(900);
  Sample(kRest);
  EXPECT_EQ(Printed(), Concat({Keys(10000, {"0x0001"}), {"10000 mouse left down"},
                               Keys(665, {"0x0004", "0x0049"}), {"900 mouse move 4 0"}}));
}

TEST_F(Controller, TheCommandStrokeTurnsMouseModeOnAndTypesNothing) {
  int modeChanges = 0;
  c.SetModeHandler([](void* n) { ++*static_cast<int*>(n); }, &modeChanges);
  for (Point p : {kBR, kTR, kBL, kTR}) Move(p);
  Dwell(3000);
  EXPECT_TRUE(c.IsMouseMode());
  EXPECT_EQ(modeChanges, 1);
  EXPECT_FALSE(c.SomethingInProgress());
  EXPECT_EQ(c.Square().Corner(0).IsArmed(), 0);
  // The marker keys of a stroke without a character, and nothing else.
  EXPECT_EQ(Printed(), Concat({Keys(10000, {"0x0001"}), Keys(3165, {"0x0004", "0x0005"})}));
  // From now on the stick is the mouse.
  Move({472, 279});
  At(3200);
  Sample(kRest);
  EXPECT_EQ(Printed(), Lines{"3200 mouse move 4 0"});
}

TEST_F(Controller, NoSlipOfOneCornerFromTheCommandStrokeTypesOrSwitches) {
  const std::vector<Point> command{kBR, kTR, kBL, kTR};
  std::vector<std::vector<Point>> slips;
  for (std::size_t i = 0; i <= command.size(); ++i) {
    if (i < command.size()) {
      slips.push_back(command);
      slips.back().erase(slips.back().begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Point corner : {kTL, kTR, kBR, kBL}) {
      slips.push_back(command);
      slips.back().insert(slips.back().begin() + static_cast<std::ptrdiff_t>(i), corner);
      if (i < command.size()) {
        slips.push_back(command);
        slips.back()[i] = corner;
      }
    }
  }
  std::uint32_t t = 20000;
  for (const std::vector<Point>& slip : slips) {
    for (Point p : slip) Move(p);
    const bool isTheCommand = c.Square().GetSequenceCode() == CEntryController::kMouseModeStroke;
    Dwell(t);
    t += 1000;
    const Lines keys = Printed();
    if (isTheCommand) {  // a repeated corner counts once: the stroke itself
      c.SetMouseMode(false);
      continue;
    }
    ASSERT_FALSE(c.IsMouseMode());
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[keys.size() - 2].substr(keys[keys.size() - 2].find(' ')), " key down 0x0005")
        << "a slip typed a character";
  }
}

TEST_F(Controller, ALostJoystickReleasesOurButtonAndDropsTheGestureOnce) {
  struct Lost {
    int calls = 0;
    bool dropped = false;
  } lost;
  c.SetLostHandler(
      [](void* l, bool dropped) {
        auto* seen = static_cast<Lost*>(l);
        ++seen->calls;
        seen->dropped = dropped;
      },
      &lost);
  c.SetMouseMode(true);
  c.OnSwitchDown(0, 0);
  EXPECT_TRUE(c.LeftButtonHeld());
  At(100);
  c.OnJoystickLost(0, 0);
  c.OnJoystickLost(0, 0);  // the tick's other failed reads
  // The rest of the failing tick is not the stick's: it does nothing.
  Move({472, 279});
  Sample(kRest);
  c.OnSwitchDown(0, 0);
  c.OnSwitchUp(0, 0);
  EXPECT_EQ(Printed(), (Lines{"10000 mouse left down", "100 mouse left up"}));
  EXPECT_EQ(lost.calls, 1);
  EXPECT_FALSE(lost.dropped);
  EXPECT_FALSE(c.LeftButtonHeld());

  // Settled again; in text mode a stroke in progress ends without its
  // character.
  c.OnJoystickAcquired(kRest.x, kRest.y);
  c.SetMouseMode(false);
  Move(kTL);
  Move(kTR);
  At(200);
  c.OnJoystickLost(0, 0);
  EXPECT_EQ(Printed(), Concat({Keys(100, {"0x0001"}), Keys(200, {"0x0004", "0x0005"})}));
  EXPECT_EQ(lost.calls, 2);
  EXPECT_TRUE(lost.dropped);
  EXPECT_FALSE(c.SomethingInProgress());
  EXPECT_EQ(c.Square().Corner(0).IsArmed(), 0);
}

TEST_F(Controller, ABlockedReleaseStaysOutUntilTheProgramEnds) {
  {
    CEntryController local{view, clock, output, prompts};
    local.SetMouseMode(true);
    local.OnSwitchDown(0, 0);
    local.SetMouseMode(false);  // the release goes to text entry, as before
    At(50);
    local.OnSwitchUp(0, 0);
    EXPECT_EQ(Printed(), Lines{"10000 mouse left down"});
    At(60);
  }
  // The end of the program lets go of the button.
  EXPECT_EQ(Printed(), Lines{"60 mouse left up"});
}

// Found by fuzzing: a release with nothing of ours pressed would reach the
// user's application as a stray button release (ending a drag, say).
TEST_F(Controller, MouseModeReleasesOnlyWhatItPressed) {
  c.OnSwitchDown(0, 0);  // pressed in text mode
  c.SetMouseMode(true);
  c.OnSwitchUp(0, 0);
  c.OnSwitchDown(0, 0);
  c.OnJoystickLost(0, 0);  // lets go of our button
  c.OnJoystickAcquired(0, 0);
  c.OnSwitchUp(0, 0);  // the switch seen again after a restart
  EXPECT_EQ(Printed(), (Lines{"10000 mouse left down", "10000 mouse left up"}));
}

// Found by fuzzing: after a release that went to text entry, our button is
// still down, and pressing it again would leave one press never released.
TEST_F(Controller, MouseModeNeverPressesTheButtonTwice) {
  c.SetMouseMode(true);
  c.OnSwitchDown(0, 0);
  c.SetMouseMode(false);
  c.OnSwitchUp(0, 0);  // to text entry: the button stays down
  c.SetMouseMode(true);
  c.OnSwitchDown(0, 0);
  At(20);
  c.OnSwitchUp(0, 0);
  EXPECT_EQ(Printed(), (Lines{"10000 mouse left down", "20 mouse left up"}));
}

TEST_F(Controller, TracingYesFitsTheSquareToTheTracedPoints) {
  prompts.answers = {Answer::Yes};
  prompts.whileOpen = [&](int) {
    for (Point s : {Point{20, 30}, Point{300, 40}, Point{290, 310}, Point{25, 295}}) Move(RawFor(s));
    // Samples and releases do nothing while tracing.
    c.SetDwellTime(0);
    c.OnSwitchUp(0, 0);
    c.SetDwellTime(160);
    Dwell(100);
  };
  Move(kTL);  // a stroke in progress survives
  Printed();
  const int before = view.invalidates;
  c.OnDefineSquare();
  Rect r;
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{20, 30, 300, 310}));
  EXPECT_EQ(prompts.asked, Lines{std::string("Trace Square|") + CEntryController::kTraceText});
  EXPECT_FALSE(c.IsTracing());
  EXPECT_EQ(view.invalidates, before + 1);
  EXPECT_TRUE(Printed().empty());
  ASSERT_EQ(view.dots.size(), 1u + 4u);  // the stroke's red dot, then the yellow trace
  EXPECT_EQ(view.dots[1], (testing::RecordingView::Dot{{20, 30}, kYellow}));
  EXPECT_EQ(c.Square().StrokePoints().size(), 1u);
  Move(kBL);
  Dwell(1000);
  EXPECT_EQ(Printed(), Keys(1165, {"0x0004", "0x0049"}));
}

TEST_F(Controller, TracedAxesCountApartAndIncludeTheAreasEdges) {
  struct Row {
    std::vector<Point> traced;
    Rect square;
  } rows[] = {
      {{{400, 100}, {100, 200}}, {100, 100, 100, 200}},  // 400 is beyond the right edge
      {{{15, 315}, {200, 20}}, {15, 20, 200, 315}},
      {{{50, 60}}, {50, 60, 50, 60}},
  };
  for (const Row& r : rows) {
    CEntryController fresh(view, clock, output, prompts);
    prompts.asked.clear();
    prompts.answers = {Answer::Yes};
    prompts.whileOpen = [&](int) {
      for (Point s : r.traced) fresh.OnJoystickMove(RawFor(s).x, RawFor(s).y);
    };
    fresh.OnDefineSquare();
    Rect got;
    fresh.Square().GetSquareRect(got);
    EXPECT_EQ(got, r.square);
  }
}

TEST_F(Controller, TracingNoStartsAgainAndCancelKeepsTheSquare) {
  prompts.answers = {Answer::No, Answer::No, Answer::Cancel};
  prompts.whileOpen = [&](int n) { Move(RawFor(n == 0 ? Point{20, 20} : Point{200, 200})); };
  c.OnDefineSquare();
  EXPECT_EQ(prompts.asked.size(), 3u);
  Rect r;
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{15, 15, 315, 315}));
  EXPECT_EQ(view.invalidates, 3);  // each No, and the end

  // Points traced before a No play no part in a later Yes.
  prompts.asked.clear();
  prompts.answers = {Answer::No, Answer::Yes};
  c.OnDefineSquare();
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{200, 200, 200, 200}));
}

TEST_F(Controller, TracingYesWithNothingUsableKeepsTheSquareAndSaysSo) {
  prompts.answers = {Answer::Yes};
  c.OnDefineSquare();
  Rect r;
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{15, 15, 315, 315}));
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_NE(prompts.errors[0].find("Nothing usable was traced"), std::string::npos);

  prompts.errors.clear();
  prompts.asked.clear();
  prompts.whileOpen = [&](int) { Move(RawFor({400, 100})); };  // no usable x
  c.OnDefineSquare();
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{15, 15, 315, 315}));
  EXPECT_EQ(prompts.errors.size(), 1u);
}

TEST_F(Controller, DefineSquareIsRefusedWhileItRunsAndInMouseMode) {
  prompts.answers = {Answer::Yes};
  prompts.whileOpen = [&](int n) {
    if (n > 0) return;
    Move(RawFor({20, 20}));
    c.OnDefineSquare();  // the accelerator, pressed while the box is open
    Move(RawFor({300, 300}));
  };
  c.OnDefineSquare();
  EXPECT_EQ(prompts.asked.size(), 1u);
  Rect r;
  c.Square().GetSquareRect(r);
  EXPECT_EQ(r, (Rect{20, 20, 300, 300}));

  c.SetMouseMode(true);
  EXPECT_FALSE(c.CanDefineSquare());
  c.OnDefineSquare();
  EXPECT_EQ(prompts.asked.size(), 1u);
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

// Word completion through the controller: a one-corner stroke picks, its
// keys come between the gesture's markers, and a backspace flick right after
// takes the whole pick back.
TEST_F(Controller, APickTypesTheRestOfTheWordAndABackspaceTakesItBack) {
  WordList words;
  std::string error;
  ASSERT_TRUE(WordList::Parse("tea\t9\nten\t5\n", "words", words, error)) << error;
  Completion completion(words);
  c.SetCompletion(&completion);
  // Off until turned on: a lone corner types nothing, as ever.
  for (Point p : {kTL, kTR, kBR}) Move(p);  // t
  Dwell(3000);
  Printed();
  At(4000);
  Move(kTL);
  Dwell(4000);
  EXPECT_EQ(Printed(), Concat({Keys(4000, {"0x0001"}), Keys(4165, {"0x0004", "0x0005"})}));

  c.SetCompletionOn(true);
  for (Point p : {kTL, kTR, kBR}) Move(p);  // t
  Dwell(5000);
  Printed();
  EXPECT_EQ(completion.Candidates()[0], "tea");
  EXPECT_EQ(completion.Candidates()[1], "ten");
  At(6000);
  Move(kTR);  // the second candidate
  Dwell(6000);
  EXPECT_EQ(Printed(), Concat({Keys(6000, {"0x0001"}), Keys(6165, {"0x0004", "0x0045", "0x004E",
                                                                     "0x0020"})}));
  EXPECT_FALSE(c.SomethingInProgress());
  At(7000);
  Move(kLeft);  // a backspace flick
  Dwell(7000);
  EXPECT_EQ(Printed(), Concat({Keys(7000, {"0x0001"}),
                               Keys(7165, {"0x0004", "0x0008", "0x0008", "0x0008"})}));
  EXPECT_EQ(completion.Prefix(), "t");
  // Picked again, then a full stop (BR) takes the place of the space.
  At(8000);
  Move(kTL);
  Dwell(8000);
  Printed();
  At(9000);
  Move(kBR);
  Dwell(9000);
  EXPECT_EQ(Printed(), Concat({Keys(9000, {"0x0001"}), Keys(9165, {"0x0004", "0x0008", "0x006E"})}));
}

// The words offered, drawn at their pick corners: a long one is cut short
// with an ellipsis at the least size rather than shrunk below it.
TEST_F(Controller, OfferedWordsAreNeverDrawnSmallerThanTheLeastSize) {
  WordList words;
  std::string error;
  ASSERT_TRUE(WordList::Parse("responsibility\t9\nred\t5\n", "words", words, error)) << error;
  Completion completion(words);
  c.SetCompletion(&completion);
  c.SetCompletionOn(true);
  completion.Typed('r');
  ASSERT_EQ(completion.Candidates()[0], "responsibility");
  testing::RecordingCanvas shown;
  DrawCandidates(shown, c);
  ASSERT_EQ(shown.log.size(), 4u) << shown.log.size();
  EXPECT_EQ(shown.log[1].substr(shown.log[1].rfind(' ') - 2), "14 responsibi\u2026");
  EXPECT_EQ(shown.log[2].substr(shown.log[2].rfind(' ') - 2), "20 red");
}

// A stroke of the extended table for `value`, ended by a dwell at `t`,
// and what it sent.
class ExtendedController : public Controller {
 protected:
  void SetUp() override {
    Controller::SetUp();
    c.SetAlphabet(Alphabet::Extended());
  }
  Lines Stroke(Character value, bool capital = false) {
    SequenceCode code = 0;
    for (const AlphabetEntry& e : Alphabet::Extended().Entries()) {
      if (e.value == value && code == 0) code = e.code;
    }
    EXPECT_NE(code, 0) << CodePointName(value);
    m_t += 1000;
    At(m_t);
    for (const std::int32_t corner : CornersOf(code)) Move(Raw(corner));
    if (capital) Move(kTL);
    Dwell(m_t);
    Lines keys = Printed();
    // Only what follows the markers 1 and 4.
    keys.erase(keys.begin(), keys.begin() + 4);
    for (std::string& k : keys) k = k.substr(k.find(' ') + 1);
    return keys;
  }
  static Point Raw(std::int32_t corner) {
    return corner == TL ? kTL : corner == TR ? kTR : corner == BR ? kBR : kBL;
  }
  std::uint32_t m_t = 3000;
};

Lines Typed(std::initializer_list<const char*> codes) {
  Lines out;
  for (const char* code : codes) {
    out.push_back(std::string("key down ") + code);
    out.push_back(std::string("key up ") + code);
  }
  return out;
}

TEST_F(ExtendedController, MarksAreCharacterRecordsAndAnAccentWaitsForItsLetter) {
  EXPECT_EQ(Stroke(','), Typed({"U+002C"}));
  EXPECT_EQ(Stroke('e'), Typed({"0x0045"}));  // the default table's letters as ever
  // An accent types nothing yet, and is shown; its letter types the two as one.
  EXPECT_EQ(Stroke(0x301), Typed({"0x0005"}));
  EXPECT_EQ(c.PendingAccent(), 0x301u);
  // Above the centre box (148, 148, 182, 182), in the candidates' blue.
  testing::RecordingCanvas shown;
  DrawEntryState(shown, c);
  EXPECT_EQ(shown.log, (Lines{"pen solid 1 0,0,170", "text 114 80 216 148 68 \u00B4",
                              "pen solid 3 0,0,255"}));
  EXPECT_EQ(Stroke('e'), Typed({"U+00E9"}));
  EXPECT_EQ(c.PendingAccent(), 0u);
  shown.log.clear();
  DrawEntryState(shown, c);
  EXPECT_EQ(shown.log, Lines{});
  // The capital rule on the letter: the capital with the accent.
  Stroke(0x308);
  EXPECT_EQ(Stroke('u', true), Typed({"U+00DC"}));
  // A stroke without a character leaves the accent waiting.
  Stroke(0x303);
  m_t += 1000;
  At(m_t);
  Move(kTR);
  Dwell(m_t);
  Printed();
  EXPECT_EQ(c.PendingAccent(), 0x303u);
  EXPECT_EQ(Stroke('n'), Typed({"U+00F1"}));
  // A space gives the accent alone; a backspace takes it back; a letter
  // without that accent comes after the accent alone.
  Stroke(0x302);
  EXPECT_EQ(Stroke(' '), Typed({"U+005E"}));
  Stroke(0x301);
  EXPECT_EQ(Stroke('\b'), Typed({"0x0005"}));
  Stroke(0x301);
  EXPECT_EQ(Stroke('b'), Typed({"U+00B4", "0x0042"}));
  // Back to the default table, which has none of them.
  c.SetExtendedOn(false);
  EXPECT_EQ(&c.GetAlphabet(), &Alphabet::Default());
  EXPECT_FALSE(c.MenuSettings().extended);
  c.SetExtendedOn(true);
  EXPECT_TRUE(c.MenuSettings().extended);
}

// What reached the application, for the window: every record passes on
// unchanged, and the last forty characters are kept, a backspace taking
// one away.
TEST(Transcript, KeepsTheLastFortyCharactersAndPassesEveryRecordOn) {
  std::ostringstream printed;
  std::uint32_t now = 0;
  PrintSink application(printed, [&] { return now; });
  Transcript transcript(application);
  CEventOutput out(transcript);
  for (const char c : std::string("Hello\tworld\n")) out.SendCharacter(c);
  out.SendAnyCharacter(0xE9);
  out.SendCharacter('\b');
  out.SendAnyCharacter(0xFC);
  EXPECT_EQ(transcript.Shown(), "Hello\u2192world\u21B5\u00FC");
  const std::string lines = printed.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 32);  // 15 keys down and up, Shift around H
  for (int i = 0; i < 60; ++i) out.SendCharacter(static_cast<signed char>('a' + i % 26));
  out.SendAnyCharacter(0x20AC);
  const std::u32string shown = Utf32(transcript.Shown()).value_or(U"");
  EXPECT_EQ(shown.size(), Transcript::kCharacters);
  EXPECT_EQ(shown.back(), 0x20ACu);
}

// The strip's two lines break between words wherever a space allows.
TEST(Transcript, ItsLinesBreakBetweenWords) {
  const struct {
    std::u32string all, top, bottom;
  } rows[] = {
      {U"short", U"", U"short"},
      {U"the quick brown fox jumps", U"the quick ", U"brown fox jumps"},
      {U"aaaaaaaaaa bbbbbbbbbbbbbbbbbbbb", U"aaaaaaaaaa ", U"bbbbbbbbbbbbbbbbbbbb"},
      // A word longer than a line is cut.
      {U"abcdefghijklmnopqrstuvwxyz", U"abcdef", U"ghijklmnopqrstuvwxyz"},
      // Older text that does not fit goes, from a word's start.
      {U"one two three four five six seven eight nine ten", U"three four five six ",
       U"seven eight nine ten"},
  };
  for (const auto& row : rows) {
    std::u32string top, bottom;
    TranscriptLines(row.all, 20, top, bottom);
    const std::string named(row.all.begin(), row.all.end());  // ASCII here
    EXPECT_TRUE(top == row.top) << named;
    EXPECT_TRUE(bottom == row.bottom) << named;
    EXPECT_LE(top.size(), 20u);
  }
}

}  // namespace
}  // namespace tavrel
