// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program itself, headless on real time, on a joystick's event device:
// the played device of fakes/fake_evdev.cpp preloaded into it, moved,
// unplugged and plugged in again from the test while it runs.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <chrono>
#include <cstring>
#include <csignal>
#include <sstream>
#include <thread>

#include "tests/fakes/fake_stick.h"
#include "tests/fakes/subprocess.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

using namespace std::chrono_literals;
using testing::FakeStick;
using testing::Process;

// Starts the built program as a child process with the played device preloaded, and judges it by
// its output and exit status. A test makes a FakeStick, hands its environment to the child, waits
// for a line that shows the program has reached a state, and only then moves or unplugs the stick.
// The two run side by side in real time, so these waits keep the steps in order. At the end the
// printed key records are compared whole.
class EvdevProgram : public ::testing::Test {
 protected:
  // Extra settings go through the stick's own list. The preload entry is added to what the child
  // receives, not set in this process.
  std::vector<std::string> Env(FakeStick& s, const std::vector<std::string>& more = {}) {
    std::vector<std::string> env = s.Env(more);
    // The sanitizer runtime would insist on coming before the preloaded library.
    env.insert(env.end(), {std::string("LD_PRELOAD=") + TAVREL_FAKE_EVDEV_LIB,
                           "ASAN_OPTIONS=verify_asan_link_order=0"});
    return env;
  }
  // Until the `count`-th `text` is on its standard error (or output).
  static bool WaitFor(Process& p, const std::string& text, int count = 1, bool out = false) {
    // Gives up after 30 seconds, or as soon as the child has ended.
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline && p.Running();) {
      const std::string s = out ? p.Out() : p.Err();
      int seen = 0;
      // Counts from the start of the output on every look, so text seen earlier still counts: a
      // second "tavrel: ready" has to be awaited with a count of 2.
      for (std::size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1)) ++seen;
      if (seen >= count) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  // To the bottom-right corner and back to rest: a full stop.
  static void Stroke(Process& p, const FakeStick& s) {
    // The program samples the stick in real time, so the corner is held for 400 ms to be seen. 127
    // is where the fake rests on its range of 0 to 255.
    s.Move(255, 255);
    std::this_thread::sleep_for(400ms);
    s.Move(127, 127);
    // This is the last record of the stroke, so once it is printed the program can be interrupted
    // without cutting the stroke short.
    EXPECT_TRUE(WaitFor(p, "key up 0x006E", 1, true)) << p.Out() << p.Err();
  }
  static std::vector<std::string> Records(const std::string& out) {
    std::istringstream lines(out);
    std::vector<std::string> records;
    // Drops the first field, up to and including the first space. In a line without a space, find
    // gives npos, which plus 1 wraps to 0, and the line is kept whole.
    for (std::string l; std::getline(lines, l);) records.push_back(l.substr(l.find(' ') + 1));
    return records;
  }
  // Three keys, each pressed and released: code 1 as the gesture starts, then 4, then 0x6E, the
  // key a full stop is sent as.
  const std::vector<std::string> fullStop = {"key down 0x0001", "key up 0x0001", "key down 0x0004",
                                             "key up 0x0004",   "key down 0x006E", "key up 0x006E"};

  testing::TestDir dir{"tavrel-evdev-e2e"};
};

TEST_F(EvdevProgram, AutoTakesTheEventDeviceAndAStrokeTypes) {
  // The first node, which auto looks at first.
  FakeStick stick(dir.path, "/dev/input/event0");
  // No source is named, so the program has to find the device itself.
  Process p({TAVREL_BIN, "--headless", "--output", "print"}, {}, Env(stick));
  ASSERT_TRUE(WaitFor(p, "tavrel: ready")) << p.Err();
  Stroke(p, stick);
  p.Signal(SIGINT);
  // An interrupt is an orderly end, with status 0.
  EXPECT_EQ(p.Wait(), 0) << p.Err();
  EXPECT_EQ(Records(p.Out()), fullStop) << p.Out();
  EXPECT_EQ(p.Err().rfind("tavrel: acquiring the joystick 'Fake Gamepad'; leave it at rest", 0), 0u)
      << p.Err();
}

// No stick at the start: the person is told to plug one in, in a line
// they can read, and the one plugged in is taken up.
TEST_F(EvdevProgram, WithNoJoystickAtTheStartAutoSaysSoAndTakesUpOnePluggedInLater) {
  FakeStick stick(dir.path, "/dev/input/event0");
  stick.Unplug(false);
  // SDL, looked at every second, loads and unloads libraries with
  // thread-local data, and LeakSanitizer's tracer then crashes at the end
  // on their stale entries (no leak of ours: ASan still checks the rest).
  Process p({TAVREL_BIN, "--headless", "--output", "print", "--reconnect"}, {},
            Env(stick, {"LSAN_OPTIONS=detect_leaks=0"}));
  ASSERT_TRUE(WaitFor(p, "tavrel: no joystick is plugged in: plug it in, and it is taken up at "
                         "once (event devices: no joystick found: "))
      << p.Err();
  EXPECT_NE(p.Err().find("; SDL: 0 joysticks seen; "), std::string::npos) << p.Err();
  stick.Plug();
  ASSERT_TRUE(WaitFor(p, "tavrel: the joystick is back")) << p.Err();
  ASSERT_TRUE(WaitFor(p, "tavrel: ready")) << p.Err();
  Stroke(p, stick);
  p.Signal(SIGINT);
  EXPECT_EQ(p.Wait(), 0) << p.Err();
  EXPECT_EQ(Records(p.Out()), fullStop) << p.Out();
  EXPECT_EQ(p.Err().find("no joystick is"), p.Err().rfind("no joystick is")) << "said once: " << p.Err();
}

TEST_F(EvdevProgram, WithReconnectAnUnpluggedJoystickIsTakenUpWhenItIsBack) {
  // Announced by udev, and not: then the look once a second finds it.
  for (const bool announced : {true, false}) {
    SCOPED_TRACE(announced ? "udev announces it" : "udev is silent");
    FakeStick stick(dir.path);
    Process p({TAVREL_BIN, "--headless", "--source", "evdev:" + stick.Device(), "--output",
               "print", "--reconnect"},
              {}, Env(stick));
    ASSERT_TRUE(WaitFor(p, "tavrel: ready")) << p.Err();
    stick.Unplug(announced);
    // The loss must have been noticed before the stick returns, so that what follows tests coming
    // back from the disconnected state.
    ASSERT_TRUE(WaitFor(p, "tavrel: joystick 'Fake Gamepad' (/dev/input/event7) was disconnected; "
                           "plug it in again: the program goes on as soon as it is back.\n"))
        << p.Err();
    stick.Plug(announced);
    ASSERT_TRUE(WaitFor(p, "tavrel: the joystick is back")) << p.Err();
    // The first "ready" is still in the output, so the second one shows that the program has
    // started over.
    ASSERT_TRUE(WaitFor(p, "tavrel: ready", 2)) << p.Err();
    Stroke(p, stick);
    p.Signal(SIGINT);
    EXPECT_EQ(p.Wait(), 0) << p.Err();
    EXPECT_EQ(Records(p.Out()), fullStop) << p.Out();
    // The first and the last occurrence are the same one, although the device stayed away for a
    // while.
    EXPECT_EQ(p.Err().find("disconnected"), p.Err().rfind("disconnected")) << "said once: " << p.Err();
  }
}

TEST_F(EvdevProgram, AJoystickThatCannotBeReadEndsTheProgramWithOneLineOnWhy) {
  FakeStick stick(dir.path);
  const struct {
    std::vector<std::string> env;
    bool unplugged;
    std::string err;
  } rows[] = {
      {{}, true,
       "tavrel: no joystick found at /dev/input/event7 (No such file or directory). Check that the "
       "joystick is plugged in; tavrel --list-joysticks shows the event device of each joystick "
       "there is.\n"},
      {{"TAVREL_FAKE_EVDEV_ERRNO=13"}, false,
       "tavrel: the joystick at /dev/input/event7 cannot be read: Permission denied. You need read "
       "access to it: the desktop gives it for a joystick to whoever is logged in at the seat; "
       "otherwise add yourself to the 'input' group (sudo usermod -aG input $USER, then log in "
       "again).\n"},
  };
  for (const auto& row : rows) {
    if (row.unplugged) stick.Unplug(false);
    const testing::RunResult r = testing::Run(
        {TAVREL_BIN, "--headless", "--source", "evdev:/dev/input/event7", "--output", "none"}, {},
        Env(stick, row.env));
    EXPECT_EQ(r.status, 1);
    // Compared whole, so any further line on standard error fails the row.
    EXPECT_EQ(r.err, row.err);
    // Puts a device back for the next row, which needs one that is present but refuses to open.
    stick.Plug(false);
  }
}

// However it is told to end (Ctrl+C, kill, a closed terminal, Ctrl+\), the
// program lets go of the button it holds for the switch first.
TEST_F(EvdevProgram, EverySignalThatEndsItReleasesTheHeldButton) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    FakeStick stick(dir.path);
    Process p({TAVREL_BIN, "--headless", "--source", "evdev:" + stick.Device(), "--output", "print",
               "--mode", "mouse"},
              {}, Env(stick));
    ASSERT_TRUE(WaitFor(p, "tavrel: ready")) << p.Err();
    stick.Press(BTN_SOUTH, true);
    ASSERT_TRUE(WaitFor(p, "mouse left down", 1, true)) << p.Out() << p.Err();
    p.Signal(signal);
    EXPECT_EQ(p.Wait(), 0) << p.Err();
    const std::vector<std::string> records = Records(p.Out());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), "mouse left up") << p.Out();
  }
}

TEST_F(EvdevProgram, TheListOfJoysticksHasTheEventDeviceWithItsPath) {
  FakeStick stick(dir.path);
  const testing::RunResult r = testing::Run({TAVREL_BIN, "--list-joysticks"}, {}, Env(stick));
  EXPECT_EQ(r.status, 0) << r.err;
  // Looks for the one line only, since the machine may list joysticks of its own.
  EXPECT_NE(r.out.find("/dev/input/event7: Fake Gamepad\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tavrel
