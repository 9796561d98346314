// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tavrel program itself, headless, on replayed traces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fakes/subprocess.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;

class Headless : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    return temp.Write(name, text);
  }
  RunResult Tavrel(std::vector<std::string> args, const std::vector<std::string>& unset = {},
                   const std::vector<std::string>& set = {}) {
    args.insert(args.begin(), TAVREL_BIN);
    return testing::Run(args, unset, set);
  }
  // Generates a trace for `text` and types it back through the program.
  RunResult RoundTrip(const std::string& text, std::vector<std::string> genArgs,
                      std::vector<std::string> runArgs) {
    genArgs.insert(genArgs.begin(), TAVREL_TRACEGEN_BIN);
    genArgs.push_back(text);
    const RunResult gen = testing::Run(genArgs);
    EXPECT_EQ(gen.status, 0) << gen.err;
    const std::string trace = Write("typed.trace", gen.out);
    runArgs.insert(runArgs.end(), {"--headless", "--source", "replay:" + trace, "--output", "text"});
    return Tavrel(runArgs);
  }

  testing::TestDir temp{"tavrel-e2e"};
  const fs::path dir = temp.path;
};

TEST_F(Headless, TypingATextGivesExactlyThatText) {
  struct Row {
    std::string text, typed;
    std::vector<std::string> gen, run;
  } rows[] = {
      {"Hello world.", "Hello world.", {}, {}},
      {"The quick brown fox jumps over the lazy dog. 0123456789",
       "The quick brown fox jumps over the lazy dog. 0123456789", {}, {}},
      {"PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS", "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS", {}, {}},
      {"tab\there\nnew line", "tab\there\nnew line", {"--corner-space"}, {}},
      {"typo\b\bos fixed", "tyos fixed", {}, {}},
      {"switch ends gestures 42.", "switch ends gestures 42.", {"--switch"}, {"--dwell", "0"}},
      {"a long dwell", "a long dwell", {}, {"--dwell", "300"}},
      // The extended table: marks, and letters through their accents' strokes.
      {"Don't worry, it's 9:30 - e-mail me@example.org!",
       "Don't worry, it's 9:30 - e-mail me@example.org!", {"--table", "extended"},
       {"--table", "extended"}},
      {"Grüße aus Köln, ça va? ¿Qué tal, señor Ørsted?",
       "Grüße aus Köln, ça va? ¿Qué tal, señor Ørsted?", {"--table", "extended"},
       {"--table", "extended"}},
      // The default table types none of them: its strokes there are no keys.
      {"Don't", "Dont", {"--table", "extended"}, {}},
  };
  for (const Row& r : rows) {
    const RunResult result = RoundTrip(r.text, r.gen, r.run);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, r.typed + "\n");
    EXPECT_EQ(result.err, "");
  }
}

// Expected outputs are worked out from the rules by hand. The poller
// starts at 0 and ticks every 5 ms; the settle ends at 2500, the filters
// fill 13 ticks later, and from then on the smoothed position is the mean
// of the last 14 raw samples. A jump of the raw position at tick T moves
// that mean by a fourteenth of the jump per tick; a move fires once it has
// gone more than 23 units; the centre box holds raw x 277-315 and y 260-298.
struct PrintCase {
  const char* name;
  std::vector<std::string> args;
  std::string trace;
  std::string out;
  int status;
  std::string err;
};

const PrintCase kPrintCases[] = {
    {"stroke without a character",
     {},
     // TR alone (452, 435): moves fire at 3005, 3015 and 3025, the last at
     // (362, 345) = screen (221, 108), inside TR: marker 1. Back at 3200 the
     // mean enters the box with the 13th sample (3260); 3425 is the first
     // sample more than 160 ms later: markers 4 and 5.
     "# TR, then rest\n0 2.96 2.79 0\n3000 4.5201 4.3501 0\n3200 2.96 2.79 0\n3600 2.96 2.79 0\n",
     "3025 key down 0x0001\n3025 key up 0x0001\n"
     "3425 key down 0x0004\n3425 key up 0x0004\n3425 key down 0x0005\n3425 key up 0x0005\n",
     0,
     ""},
    {"full stop",
     {},
     // BR alone (452, 123): the move at 3025 lands on (221, 222), inside BR.
     // The return enters the box at 3260 as above: 4, then 0x6E.
     "0 2.96 2.79 0\n3000 4.5201 1.23 0\n3200 2.96 2.79 0\n3600 2.96 2.79 0\n",
     "3025 key down 0x0001\n3025 key up 0x0001\n"
     "3425 key down 0x0004\n3425 key up 0x0004\n3425 key down 0x006E\n3425 key up 0x006E\n",
     0,
     ""},
    {"capital",
     {},
     // TL TR BR TL: TL at 3025 (screen (107, 108)). The diagonal from BR back
     // to TL crosses the box in one sample only (3630). From TL the return at
     // 3800 enters the box at 3860; 4025 ends it: T with Shift.
     "0 2.96 2.79 0\n3000 1.40 4.3501 0\n3200 4.5201 4.3501 0\n3400 4.5201 1.23 0\n"
     "3600 1.40 4.3501 0\n3800 2.96 2.79 0\n4200 2.96 2.79 0\n",
     "3025 key down 0x0001\n3025 key up 0x0001\n"
     "4025 key down 0x0004\n4025 key up 0x0004\n"
     "4025 key down 0x0010\n4025 key down 0x0054\n4025 key up 0x0054\n4025 key up 0x0010\n",
     0,
     ""},
    {"quick space",
     {},
     // The right band (431, 279): moves at 3010 (188), 3025 (213) and 3040
     // (238 >= 231, in the band): marker 1. Back at 3200 the 12th sample is
     // the first in the box (3255): the space at 3420.
     "0 2.96 2.79 0\n3000 4.3101 2.79 0\n3200 2.96 2.79 0\n3600 2.96 2.79 0\n",
     "3040 key down 0x0001\n3040 key up 0x0001\n"
     "3420 key down 0x0004\n3420 key up 0x0004\n3420 key down 0x0020\n3420 key up 0x0020\n",
     0,
     ""},
    {"switch mode",
     {"--dwell", "0"},
     // BR from 3000 (marker at 3025); the switch goes down at 3300, which
     // does nothing in text mode, and up at 3400, which ends the stroke.
     "0 2.96 2.79 0\n3000 4.5201 1.23 0\n3300 4.5201 1.23 5\n3400 4.5201 1.23 0\n"
     "3600 4.5201 1.23 0\n",
     "3025 key down 0x0001\n3025 key up 0x0001\n"
     "3400 key down 0x0004\n3400 key up 0x0004\n3400 key down 0x006E\n3400 key up 0x006E\n",
     0,
     ""},
    {"mouse mode",
     {"--mode", "mouse"},
     // x 428: moves at 3010 (x 324, speed 0), 3025 (352, speed 1), 3040
     // (380, speed 1), 3055 (409, speed 2); at 428 the mean is within 23 of
     // 409 and no move follows, so speed 2 stays. Every sample moves the
     // pointer; the switch edges come before the move of their tick. The
     // last line is at 3070: the tick at 3075 is the last.
     "0 2.96 2.79 0\n3000 4.28 2.79 0\n3040 4.28 2.79 5\n3060 4.28 2.79 0\n3070 4.28 2.79 0\n",
     "3025 mouse move 1 0\n3030 mouse move 1 0\n3035 mouse move 1 0\n"
     "3040 mouse left down\n3040 mouse move 1 0\n3045 mouse move 1 0\n3050 mouse move 1 0\n"
     "3055 mouse move 2 0\n3060 mouse left up\n3060 mouse move 2 0\n3065 mouse move 2 0\n"
     "3070 mouse move 2 0\n3075 mouse move 2 0\n",
     0,
     ""},
    {"failing read",
     {},
     // The stroke starts at 3025; the read at 3100 fails, the poller stops,
     // the stroke ends without a character, and the program ends with
     // status 1 after the driver's message.
     "# a failing board\n0 2.96 2.79 0\n3000 4.5201 4.3501 0\n3100 4.5201 4.3501 0 -10\n"
     "3500 2.96 2.79 0\n",
     "3025 key down 0x0001\n3025 key up 0x0001\n3100 key down 0x0004\n3100 key up 0x0004\n"
     "3100 key down 0x0005\n3100 key up 0x0005\n",
     1,
     "TRACE:4: AI_VRead failed with status -10 at 3100 ms\n"
     "tavrel: the gesture in progress was dropped\n"},
};

// A stick that rests off centre, as worn ones do, types exactly; one that
// moves while it should rest is waited for, and one held far off is told.
TEST_F(Headless, AStickRestingOffCentreTypesExactly) {
  const RunResult gen = testing::Run({TAVREL_TRACEGEN_BIN, "Hello world."});
  ASSERT_EQ(gen.status, 0) << gen.err;
  // The trace with every reading off by (dx, dy) volts, and a wiggle over
  // its first `wiggleMs`.
  const auto shifted = [&](double dx, double dy, int wiggleMs) {
    std::istringstream in(gen.out);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      long t = 0;
      double x = 0, y = 0, s = 0;
      fields >> t >> x >> y >> s;
      if (t == 0) {
        for (int w = 0; w < wiggleMs; w += 100) out << w << " " << x + dx + (w % 200 ? 0.5 : 0) << " " << y + dy << " 0\n";
        t = wiggleMs;
      } else {
        t += wiggleMs;
      }
      out << t << " " << x + dx << " " << y + dy << " " << s << "\n";
    }
    return Write("shifted.trace", out.str());
  };
  const std::string moving =
      "tavrel: the joystick moves: leave it at rest; it is taken up once it has rested for half a second\n";
  const struct {
    double dx, dy;
    int wiggleMs;
    std::string typed, said;
  } rows[] = {
      {0.25, 0.15, 0, "Hello world.", ""},    {-0.3, 0.25, 0, "Hello world.", ""},
      {0.4, -0.3, 0, "Hello world.", ""},     {-0.4, -0.4, 0, "Hello world.", ""},
      {0.1, -0.1, 0, "Hello world.", ""},     {0.0, 0.0, 2800, "Hello world.", moving},
      {0.3, -0.3, 2800, "Hello world.", moving},
      {0.8, 0.0, 0, "", "tavrel: the joystick rests far off its centre (more than 0.6 V on an axis)"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.dx << "," << r.dy << " wiggling " << r.wiggleMs << " ms");
    const RunResult result =
        Tavrel({"--headless", "--source", "replay:" + shifted(r.dx, r.dy, r.wiggleMs), "--output", "text"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, r.typed + "\n");
    EXPECT_EQ(result.err.substr(0, r.said.size()), r.said);
    if (r.said.empty()) {
      EXPECT_EQ(result.err, "");
    }
  }
}

TEST_F(Headless, PrintOutputsMatchLineByLine) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.name);
    const std::string trace = Write("case.trace", c.trace);
    std::vector<std::string> args{"--headless", "--source", "replay:" + trace, "--output", "print"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = Tavrel(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    std::string err = c.err;
    if (const auto at = err.find("TRACE"); at != std::string::npos) err.replace(at, 5, trace);
    EXPECT_EQ(r.err, err);
  }
}

TEST_F(Headless, UsageErrorsExit2WithOneLine) {
  struct Row {
    std::vector<std::string> args;
    std::string err;
  } rows[] = {
      {{"--frobnicate"}, "tavrel: unknown option '--frobnicate' (see --help)\n"},
      {{"--dwell", "2001"}, "tavrel: --dwell takes 0 (the switch ends gestures) or a whole number "
                            "of milliseconds from 1 to 2000, not '2001'\n"},
      {{"--dwell=-5"}, "tavrel: --dwell takes 0 (the switch ends gestures) or a whole number of "
                       "milliseconds from 1 to 2000, not '-5'\n"},
      {{"--dwell"}, "tavrel: --dwell needs a value (see --help)\n"},
      {{"--mode", "keyboard"}, "tavrel: --mode takes text or mouse, not 'keyboard'\n"},
      {{"--output", "speaker"},
       "tavrel: --output takes auto, xtest, uinput, wlroots, kwin, mutter, sendinput, print, text "
       "or none, not "
       "'speaker'\n"},
      {{"--source", "replay:"}, "tavrel: --source replay:FILE needs the trace file's name\n"},
      {{"--source", "comedi:"},
       "tavrel: --source comedi:DEVICE needs the board's device file, such as /dev/comedi0\n"},
      {{"--source", "daq:"},
       "tavrel: --source daq:DEVICE needs the board's name, such as Dev1, or its number\n"},
      {{"--source", "usb"},
       "tavrel: --source takes auto, joystick[:N], evdev[:PATH], comedi[:DEVICE], daq[:DEVICE] "
       "or replay:FILE, not 'usb'\n"},
      {{"--source", "evdev:"},
       "tavrel: --source evdev:PATH needs the joystick's event device, such as "
       "/dev/input/event5\n"},
      {{"--no-sleep=1"}, "tavrel: --no-sleep takes no value\n"},
      {{"--source", "joystick:x"},
       "tavrel: --source joystick:N takes the number of a joystick from 0 (the first), not 'x'\n"},
      {{"--headless=yes"}, "tavrel: --headless takes no value\n"},
      // Found by fuzzing: what was typed is shown, but never as a second line.
      {{"--mode", "text\nmouse\x1b[2J"},
       "tavrel: --mode takes text or mouse, not 'text\\x0amouse\\x1b[2J'\n"},
      {{"--chart", "chart.pdf"},
       "tavrel: --chart writes SVG or PNG: its file's name must end in .svg or .png, not "
       "'chart.pdf'\n"},
      {{"--phrase-seed", "-1"},
       "tavrel: --phrase-seed takes a whole number from 0 to 2147483647, not '-1'\n"},
      {{"--practice="}, "tavrel: --practice needs the name of the CSV file to save the session in\n"},
  };
  for (const Row& r : rows) {
    const RunResult result = Tavrel(r.args);
    EXPECT_EQ(result.status, 2) << r.args[0];
    EXPECT_EQ(result.err, r.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(Headless, RuntimeErrorsExit1WithWhatFailed) {
  const std::string bad = Write("bad.trace", "0 2.96 2.79 0\n5 2.96 oops 0\n0 1 1 1\n");
  const std::string square = Write("square.txt", "15 15 315");
  const std::string good = Write("good.trace", "0 2.96 2.79 0\n");
  struct Row {
    std::vector<std::string> args;
    std::string err;
  } rows[] = {
      {{"--headless", "--source", "replay:" + (dir / "none.trace").string()},
       (dir / "none.trace").string() + ": cannot open the trace: No such file or directory\n"},
      {{"--headless", "--source", "replay:" + bad},
       bad + ":2: y_volts 'oops' is not a decimal number\n" + bad +
           ":3: time 0 does not come after 0 (times must strictly increase)\n"},
      {{"--headless", "--source", "replay:" + good, "--output", "sendinput"},
       "tavrel: --output sendinput is the Windows program's; on Linux use xtest or uinput\n"},
      {{"--headless", "--source", "daq", "--output", "none"},
       "tavrel: --source daq is the Windows program's (the vendor's DAQ runtime); on Linux use "
       "comedi\n"},
      {{"--headless", "--output", "text", "--source", "replay:" + good, "--table", square},
       "tavrel: " + square + ":1: '315' is not one character (write it in UTF-8, as U+XXXX, or as "
                             "space, tab, backspace or newline)\n"},
      {{"--headless", "--output", "text", "--source", "replay:" + good, "--square", square},
       "tavrel: " + square + ":1: only 3 of the 8 values could be read (a square file holds left, "
                             "top, right, bottom, then the entry and the armed ratio, x and y)\n"},
  };
  for (const Row& r : rows) {
    const RunResult result = Tavrel(r.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, r.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(Headless, MissingDevicesSayHowToFixThem) {
  const std::string good = Write("good.trace", "0 2.96 2.79 0\n");
  // No X display: xtest names DISPLAY; auto falls back to uinput, which
  // this machine's kernel lacks.
  RunResult r = Tavrel({"--headless", "--source", "replay:" + good, "--output", "xtest"}, {"DISPLAY"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavrel: no X display: DISPLAY is not set (run inside an X session, set DISPLAY, "
                   "or use --output uinput)\n");
  if (access("/dev/uinput", F_OK) != 0) {
    r = Tavrel({"--headless", "--source", "replay:" + good}, {"DISPLAY"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("tavrel: nothing to type into: xtest: no X display: DISPLAY is not set "
                          "(run inside an X session, set DISPLAY, or use --output uinput); "
                          "uinput: cannot open /dev/uinput: No such file or directory. The uinput "
                          "kernel module is not loaded: run 'sudo modprobe uinput'", 0), 0u) << r.err;
    // A Wayland session that offers no way in: never XTest, which would type
    // into nothing there, but every route tried, each with its reason.
    r = Tavrel({"--headless", "--source", "replay:" + good}, {"DISPLAY"},
               {"WAYLAND_DISPLAY=tavrel-none", "XDG_SESSION_TYPE=wayland",
                "XDG_RUNTIME_DIR=" + temp.path.string(),
                "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("tavrel: nothing can type into the applications of this Wayland session: "
                          "wlroots: cannot connect to the Wayland display tavrel-none: No such file "
                          "or directory; kwin: cannot connect to the Wayland display tavrel-none: "
                          "No such file or directory; mutter: cannot connect to the session bus: ", 0),
              0u) << r.err;
    EXPECT_NE(r.err.find("; uinput: cannot open /dev/uinput"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(". XTest is not tried: in a Wayland session it reaches X11 applications "
                         "only\n"), std::string::npos) << r.err;
  }
  // No joystick: the first read fails and the program ends.
  r = Tavrel({"--headless", "--source", "joystick:9", "--output", "none"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("tavrel: no joystick is plugged in: plug it in and start the program again "
                        "(SDL: 0 joysticks seen; ", 0), 0u) << r.err;
}

TEST_F(Headless, WithoutSdlAJoystickSourceSaysWhatToInstall) {
  // The sanitizer runtime would insist on coming before the preloaded library.
  const std::vector<std::string> noSdl = {std::string("LD_PRELOAD=") + TAVREL_NO_SDL,
                                          "ASAN_OPTIONS=verify_asan_link_order=0"};
  const std::string install = "(install the libsdl2-2.0-0 package)";
  RunResult r = testing::Run({TAVREL_BIN, "--headless", "--source", "joystick:0", "--output", "none"},
                             {}, noSdl);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("tavrel: no joystick can be read: SDL2 cannot be loaded: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(install), std::string::npos) << r.err;
  r = testing::Run({TAVREL_BIN, "--list-joysticks"}, {}, noSdl);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("tavrel: cannot list joysticks: SDL2 cannot be loaded: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(install), std::string::npos) << r.err;
  // A replayed trace needs no SDL at all.
  const std::string trace = Write("rest.trace", "0 2.96 2.79 0\n");
  r = testing::Run({TAVREL_BIN, "--headless", "--source", "replay:" + trace, "--output", "none"}, {},
                   noSdl);
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Headless, SquareFileOpenedAtStartMovesTheCorners) {
  // The whole area is TL's: a stroke anywhere starts in TL, and TL TR
  // (a space) is out of reach, so BR alone now writes nothing but TL.
  const std::string square = Write("square.txt", "15 15 315 315 1.5 1.5 1.5 1.5\r\n");
  const std::string trace = Write("t.trace", "0 2.96 2.79 0\n3000 4.5201 1.23 0\n3200 2.96 2.79 0\n"
                                             "3600 2.96 2.79 0\n");
  const RunResult r = Tavrel({"--headless", "--source", "replay:" + trace, "--output", "print",
                              "--square", square});
  EXPECT_EQ(r.status, 0) << r.err;
  // TL alone gives no character: markers 1, 4 and 5. The first move
  // (3005, screen (183, 184)) already lies in the enlarged TL.
  EXPECT_EQ(r.out, "3005 key down 0x0001\n3005 key up 0x0001\n"
                   "3425 key down 0x0004\n3425 key up 0x0004\n3425 key down 0x0005\n3425 key up 0x0005\n");
}

TEST_F(Headless, DemoTraceTypesItsSentence) {
  const RunResult r = Tavrel({"--headless", "--source",
                              std::string("replay:") + TAVREL_SOURCE_DIR + "/examples/demo.trace",
                              "--output", "text"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Hello from Rondel Tavrel.\n");
}

TEST_F(Headless, WithoutADisplayTheWindowSaysSoAndSuggestsHeadless) {
  const std::string trace = Write("rest.trace", "0 2.96 2.79 0\n");
  const RunResult unset = Tavrel({"--source", "replay:" + trace}, {"DISPLAY", "QT_QPA_PLATFORM"});
  EXPECT_EQ(unset.status, 1);
  EXPECT_EQ(unset.err, "tavrel: no display to open the window on (DISPLAY is not set); run it with "
                       "--headless to type without a window\n");
  const RunResult unreachable =
      testing::Run({TAVREL_BIN, "--source", "replay:" + trace}, {"QT_QPA_PLATFORM"}, {"DISPLAY=:9876"});
  EXPECT_EQ(unreachable.status, 1);
  EXPECT_EQ(unreachable.err, "tavrel: cannot open the X display ':9876'; run it with --headless to "
                             "type without a window\n");
}

TEST_F(Headless, StatsSayHowThePollTimerRanAndWhatItCost) {
  const std::string trace = std::string(TAVREL_SOURCE_DIR) + "/examples/demo.trace";
  const RunResult r =
      Tavrel({"--headless", "--source", "replay:" + trace, "--output", "none", "--stats", "--no-sleep"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Simulated time: every interval is the period, and the demo is 26.9 s long.
  EXPECT_NE(r.err.find("tavrel: stats: 5381 ticks in 26.9 s, 200.0 per second; interval median 5.00 ms, "
                       "99th percentile 5.00 ms, max 5.00 ms; CPU "),
            std::string::npos)
      << r.err;
  // Asleep while the stick rests: the sleeps are no intervals.
  const RunResult asleep = Tavrel({"--headless", "--source", "replay:" + trace, "--output", "none", "--stats"});
  ASSERT_EQ(asleep.status, 0) << asleep.err;
  EXPECT_NE(asleep.err.find("tavrel: stats: 2022 ticks in 9.4 s, 200.0 per second; interval median 5.00 ms, "
                            "99th percentile 5.00 ms, max 5.00 ms; asleep 16.7 s in 131 sleeps; CPU "),
            std::string::npos)
      << asleep.err;
  EXPECT_NE(r.err.find(" MB\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("peak memory "), std::string::npos) << r.err;
}

TEST_F(Headless, HelpListsEveryOptionWithItsDefault) {
  const RunResult r = Tavrel({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* s : {"--source", "--output", "--headless", "--mode", "--dwell", "--square",
                        "--stats", "--list-joysticks", "--reconnect",
                        "--help", "--version", "default: auto", "default: text", "default: 160",
                        "--list-outputs", "--keyboard-layout", "wlroots", "kwin", "mutter",
                        "/etc/default/keyboard", "--table", "extended"}) {
    EXPECT_NE(r.out.find(s), std::string::npos) << s;
  }
  EXPECT_EQ(Tavrel({"--version"}).out, "tavrel 0.1.0\nFree software: GNU GPL 3 or later.\n");
}

// A measurement board, through a stand-in for comedilib loaded as the real
// one is: the driver's choice of subdevice, channels and range, comedilib's
// conversion, and a failing read reported once with the library's message.
TEST_F(Headless, AMeasurementBoardTypesThroughComedilibAndAFailedReadSaysWhyOnce) {
  const RunResult gen = testing::Run({TAVREL_TRACEGEN_BIN, "hi"});
  ASSERT_EQ(gen.status, 0);
  // The board fails with error 5 after the text, which ends the run.
  const std::string lastTime = gen.out.substr(gen.out.rfind('\n', gen.out.size() - 2) + 1);
  const std::string trace = Write("board.trace", gen.out + std::to_string(std::stoul(lastTime) + 200) +
                                                     " 2.96 2.79 0 5\n");
  const std::vector<std::string> fake{"LD_LIBRARY_PATH=" TAVREL_FAKE_COMEDI_DIR,
                                      "TAVREL_FAKE_COMEDI_TRACE=" + trace};
  RunResult r = testing::Run(
      {TAVREL_BIN, "--headless", "--source", "comedi:/dev/comedi-fake", "--output", "text"}, {},
      fake);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "hi\n");
  EXPECT_NE(r.err.find("tavrel: acquiring the joystick 'board /dev/comedi-fake'"), std::string::npos);
  const std::string failed = "tavrel: reading the board /dev/comedi-fake failed: fake board failure 5\n";
  EXPECT_NE(r.err.find(failed), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(failed), r.err.rfind(failed)) << "reported more than once";

  // With no joystick, auto takes the board at /dev/comedi0.
  std::vector<std::string> atDefault = fake;
  atDefault.push_back("TAVREL_FAKE_COMEDI_DEVICE=/dev/comedi0");
  r = testing::Run({TAVREL_BIN, "--headless", "--output", "text"}, {}, atDefault);
  EXPECT_EQ(r.out, "hi\n") << r.err;
  EXPECT_NE(r.err.find("'board /dev/comedi0'"), std::string::npos) << r.err;

  // A board that cannot be used says what is wrong at the first read.
  std::vector<std::string> noInput = fake;
  noInput.push_back("TAVREL_FAKE_COMEDI_NO_INPUT=1");
  const struct {
    std::string source;
    std::vector<std::string> env;
    std::string err;
  } rows[] = {
      {"comedi:/dev/comedi-fake", noInput,
       "tavrel: no board can be read: the board /dev/comedi-fake has no analog input\n"},
      {"comedi:/dev/none", fake,
       "tavrel: no board can be read: the board /dev/none cannot be opened: No such file or "
       "directory\n"},
  };
  for (const auto& row : rows) {
    r = testing::Run({TAVREL_BIN, "--headless", "--source", row.source, "--output", "none"}, {},
                     row.env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, row.err);
  }
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

TEST_F(Headless, WordCompletionPicksTypeTheTextExactly) {
  // Capitals, full stops and words the list lacks among the picks.
  const std::string text = "The quick brown fox jumps over the lazy dog. Please call Zyxwv "
                           "tomorrow about the meeting, then go home\n";
  const std::string plain = text.substr(0, text.find(',')) + text.substr(text.find(',') + 1);
  const RunResult picked = RoundTrip(plain, {"--complete"}, {"--complete"});
  EXPECT_EQ(picked.status, 0) << picked.err;
  EXPECT_EQ(picked.out, plain + "\n");
  // Without --complete the same trace's picks type nothing: they are lone corners.
  const RunResult off = RoundTrip(plain, {"--complete"}, {});
  EXPECT_NE(off.out, plain + "\n");

  // A person's own list: its words are offered, and a bad line stops the start.
  const std::string words = Write("mine.txt", "zyxwvut\t5\nzebra\n");
  const RunResult own =
      RoundTrip("zyxwvut zyxwvut ", {"--complete", "--words", words}, {"--complete", "--words", words});
  EXPECT_EQ(own.out, "zyxwvut zyxwvut \n") << own.err;
  const std::string bad = Write("bad.txt", "fine\nnot fine\n");
  const RunResult r = Tavrel({"--headless", "--complete", "--words", bad, "--output", "none",
                              "--source", "replay:" + Write("rest.trace", "0 2.96 2.79 0\n")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavrel: " + bad + ":2: a word is letters only, not 'not fine'\n");
}

// Each language's words, written as they are written, through the
// extended table's keys: the locale chooses the language, --language wins,
// and tavrel-tracegen follows the program in both.
TEST_F(Headless, EachLanguageCompletesItsOwnWordsAsTheyAreWritten) {
  const struct {
    std::vector<std::string> env, gen, run;
    const char* text;
  } rows[] = {
      {{"LANG=de_DE.UTF-8"}, {}, {}, "Die Stra\u00dfe ist heute sch\u00f6n. "},
      {{"LANG=de_DE.UTF-8"}, {"--language", "fr"}, {"--language", "fr"}, "La r\u00e9ponse est tr\u00e8s claire. "},
      {{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"}, {}, {}, "El ni\u00f1o come ma\u00f1ana. "},
  };
  for (const auto& r : rows) {
    std::vector<std::string> gen = {TAVREL_TRACEGEN_BIN, "--complete", "--table", "extended"};
    gen.insert(gen.end(), r.gen.begin(), r.gen.end());
    gen.push_back(r.text);
    const RunResult trace = testing::Run(gen, {"LC_ALL", "LC_MESSAGES", "LANG"}, r.env);
    ASSERT_EQ(trace.status, 0) << trace.err;
    // Some words are picked, or the trace would type letter by letter.
    std::vector<std::string> run = {"--complete", "--table", "extended", "--headless", "--output", "text",
                                    "--source", "replay:" + Write("words.trace", trace.out)};
    run.insert(run.end(), r.run.begin(), r.run.end());
    const RunResult typed = Tavrel(run, {"LC_ALL", "LC_MESSAGES", "LANG"}, r.env);
    EXPECT_EQ(typed.out, std::string(r.text) + "\n") << typed.err;
    const RunResult plain =
        testing::Run({TAVREL_TRACEGEN_BIN, "--table", "extended", r.text}, {"LC_ALL", "LC_MESSAGES", "LANG"}, r.env);
    EXPECT_LT(trace.out.size() * 4, plain.out.size() * 3) << r.text;
  }
  const RunResult bad = Tavrel({"--language", "it"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "tavrel: --language takes en, de, fr or es, not 'it'\n");
}

// Learning only when asked: without --learn nothing is written, not even
// in the desktop's data folder; with it the words written are kept, a new
// one from its second time, and tavrel-tracegen --learn picks what the
// program offers from the file without changing it.
TEST_F(Headless, WordsAreLearnedOnlyWhenAskedAndTheTracesFollowThem) {
  const std::string data = (dir / "data").string();
  const std::vector<std::string> env = {"XDG_DATA_HOME=" + data, "HOME=" + dir.string()};
  const std::string text = "please call zorba then zorba again\n";
  const std::string gen = Write("gen.trace", testing::Run({TAVREL_TRACEGEN_BIN, "--complete", text}).out);
  const RunResult plain = Tavrel({"--headless", "--complete", "--source", "replay:" + gen, "--output", "text"}, {}, env);
  EXPECT_EQ(plain.out, text + "\n") << plain.err;
  EXPECT_FALSE(fs::exists(data)) << "nothing learned, nothing written";

  // What is learned as it goes is offered as it goes, so the trace learns too.
  const std::string learned = Write("learned", "");
  const std::string genLearning =
      Write("gen-learning.trace", testing::Run({TAVREL_TRACEGEN_BIN, "--complete", "--learn", learned, text}).out);
  const RunResult learning = Tavrel(
      {"--headless", "--complete", "--learn", learned, "--source", "replay:" + genLearning, "--output", "text"}, {},
      env);
  EXPECT_EQ(learning.out, text + "\n") << learning.err;
  const std::string kept = temp.Read(learned);
  EXPECT_NE(kept.find("\nzorba\t2\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("\nplease call\t1\n"), std::string::npos) << kept;

  // The next text, with the learned word picked before its first letter.
  const RunResult next = RoundTrip("call zorba ", {"--complete", "--learn", learned},
                                   {"--complete", "--learn", learned});
  EXPECT_EQ(next.out, "call zorba \n") << next.err;
  EXPECT_NE(temp.Read(learned).find("\nzorba\t3\n"), std::string::npos);

  const std::string bad = Write("bad-learned", "zorba\tmany\n");
  const RunResult r = Tavrel({"--headless", "--complete", "--learn", bad, "--output", "none",
                              "--source", "replay:" + Write("rest.trace", "0 2.96 2.79 0\n")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tavrel: " + bad + ":1: after the tab comes how often, a whole number from 1 to "
                   "4294967295, not 'many'; nothing is learned, and the file is left as it is\n");
  EXPECT_EQ(temp.Read(bad), "zorba\tmany\n");
}

}  // namespace
}  // namespace tavrel