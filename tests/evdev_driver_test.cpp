// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evdev driver and the hot-plug monitor against a played event device
// and udev monitor (fakes/fake_evdev.cpp, linked in): libevdev's own reads
// and ioctls, on a FIFO the test writes the kernel's events into.
#include <gtest/gtest.h>
#include <poll.h>

#include <array>
#include <sstream>

#include "joystick/drivers/evdev/evdev_driver.h"
#include "joystick/drivers/evdev/input_hotplug.h"
#include "joystick/stick_volts.h"
#include "tests/fakes/fake_stick.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

using testing::FakeStick;
using Status = std::array<std::int16_t, 3>;

// Runs the evdev driver and the hot-plug monitor inside the test process, with a FIFO carrying the
// device's events. A test sets the environment that shapes the played device, replaces it with
// Unplug and Plug, opens a driver on it, queues moves and presses, and then reads three channels
// as one tick. The fake takes up a new kind or range only when an open finds a new FIFO, so those
// variables must be set before the driver is opened on a replugged device. What the driver says
// gathers in one string stream, which tests clear or measure before they compare it.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

class EvdevDriver : public ::testing::Test {
 protected:
  // The environment outlives a test, so settings left by an earlier one are cleared first. The
  // fake then falls back to a gamepad whose axes run from 0 to 255 and whose opens succeed.
  void SetUp() override {
    for (const char* name : {"TAVREL_FAKE_EVDEV_KIND", "TAVREL_FAKE_EVDEV_RANGE",
                             "TAVREL_FAKE_EVDEV_ERRNO"}) {
      unsetenv(name);
    }
    stick.SetEnv();
  }
  // The constructor already opens the device. The new driver is built before the one it replaces
  // is destroyed, so in a loop over rows two exist for a moment.
  void Open(const std::string& path = "/dev/input/event7") {
    driver = std::make_unique<EvdevJoystickDriver>(path, report);
  }
  // One tick's three reads, as the poller makes them, each reported.
  std::array<double, 3> ReadTick(Status& status) {
    std::array<double, 3> v{};
    // Channel 0 has to come first: it takes in the queued events, and channels 1 and 2 give the
    // state it left.
    for (std::int16_t c = 0; c < 3; ++c) {
      status[c] = driver->ReadVolts(1, c, 1, v[c]);
      // Status 0 is reported too, so an empty report also shows that good reads print nothing.
      driver->ReportStatus(status[c], "AI_VRead", 0);
    }
    return v;
  }
  // For ticks that must succeed: a nonzero status fails the test and shows what the driver said,
  // but the volts are still returned.
  std::array<double, 3> ReadTick() {
    Status status;
    const std::array<double, 3> v = ReadTick(status);
    EXPECT_EQ(status, (Status{0, 0, 0})) << report.str();
    return v;
  }

  // Declaration order matters: the stick is built on the directory's path, and the driver writes
  // to the stream. Destruction runs backwards, so the driver goes while its stream, stick and
  // directory still exist.
  testing::TestDir dir{"tavrel-evdev"};
  FakeStick stick{dir.path};
  std::ostringstream report;
  std::unique_ptr<EvdevJoystickDriver> driver;
};

TEST_F(EvdevDriver, OpensAJoystickOrSaysInOneLineWhyNot) {
  // The fake passes on opens of other paths than the played one, so this real file opens and then
  // refuses the evdev ioctls, unlike a path that is missing.
  const std::string notADevice = dir.Write("plain.txt", "not a device\n");
  const std::string access =
      "the desktop gives it for a joystick to whoever is logged in at the seat; otherwise add "
      "yourself to the 'input' group (sudo usermod -aG input $USER, then log in again).\n";
  struct Row {
    std::string kind, errnoValue, at, path;  // at: where the fake plays it
    bool unplugged;
    std::string name;  // of the one opened
    // The report must begin with the first and contain the second anywhere. What lies between
    // depends on the machine, such as how many event devices it has.
    std::string reportStart, reportHas;
  } rows[] = {
      {"gamepad", "", "/dev/input/event7", "/dev/input/event7", false, "Fake Gamepad", "", ""},
      {"keyboard", "", "/dev/input/event7", "/dev/input/event7", false, "",
       "tavrel: /dev/input/event7 ('Fake Keyboard') is no joystick: it has no X and Y axes. ", ""},
      // An empty path: the first joystick in /dev/input, whose first node
      // the fake stands in for.
      {"gamepad", "", "/dev/input/event0", "", false, "Fake Gamepad", "", ""},
      {"joystick", "", "/dev/input/event0", "", false, "Fake Joystick", "", ""},
      {"touchpad", "", "/dev/input/event0", "", false, "",
       "tavrel: no joystick found: none of the ",
       " event devices in /dev/input is a joystick (X and Y axes and a joystick or gamepad "
       "button). Check that the joystick is plugged in.\n"},
      {"gamepad", "13", "/dev/input/event0", "", false, "",
       "tavrel: no joystick found: no event device in /dev/input that can be opened is a "
       "joystick, and /dev/input/event0",
       "cannot be opened (Permission denied). Check that the joystick is plugged in; if it is, you "
       "need read access to its event device: " + access},
      {"gamepad", "13", "/dev/input/event7", "/dev/input/event7", false, "",
       "tavrel: the joystick at /dev/input/event7 cannot be read: Permission denied. You need "
       "read access to it: " + access, ""},
      {"gamepad", "", "/dev/input/event7", "/dev/input/event7", true, "",
       "tavrel: no joystick found at /dev/input/event7 (No such file or directory). Check that the "
       "joystick is plugged in; tavrel --list-joysticks shows the event device of each joystick "
       "there is.\n", ""},
      {"gamepad", "", "/dev/input/event7", notADevice, false, "",
       "tavrel: " + notADevice + " is no event device (Inappropriate ioctl for device): give a "
       "joystick's, such as /dev/input/event5.\n", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind + " " + row.errnoValue + " at " + row.at + ", asked for '" + row.path +
                 "'");
    // All three variables are set for each row, so nothing carries over from the row before.
    setenv("TAVREL_FAKE_EVDEV_KIND", row.kind.c_str(), 1);
    setenv("TAVREL_FAKE_EVDEV", row.at.c_str(), 1);
    setenv("TAVREL_FAKE_EVDEV_ERRNO", row.errnoValue.c_str(), 1);
    stick.Unplug(false);  // a new device, of that kind
    // Left unplugged, the path has no device behind it, and the open fails with "No such file or
    // directory".
    if (!row.unplugged) stick.Plug(false);
    // Cleared before the open, so that anything the constructor says counts towards this row's
    // single line.
    report.str("");
    Open(row.path);
    EXPECT_EQ(driver->IsOpen(), !row.name.empty());
    EXPECT_EQ(driver->Name(), row.name);
    Status status;
    // Two ticks make six reads. On a failed open, a message repeated for a channel or a tick would
    // break the one-line check below.
    for (int tick = 0; tick < 2; ++tick) ReadTick(status);
    if (row.name.empty()) {
      EXPECT_EQ(status, (Status{-1, -1, -1}));
      // Without an open device there is no descriptor to wait on, so the caller is told to poll.
      EXPECT_EQ(driver->NextChange().kind, DriverChange::Kind::Poll);
      const std::string r = report.str();
      EXPECT_EQ(r.rfind(row.reportStart, 0), 0u) << r;
      EXPECT_NE(r.find(row.reportHas), std::string::npos) << r;
      // The first newline must also be the last character. The same line of n characters printed
      // twice would have its first newline at n - 1 but its end at 2n - 1.
      EXPECT_EQ(r.find('\n'), r.size() - 1) << "one line, once: " << r;
    } else {
      EXPECT_EQ(status, (Status{0, 0, 0}));
      EXPECT_EQ(driver->Path(), row.at);
      EXPECT_EQ(report.str(), "");
    }
  }
}

// The last row spans 4294967295 steps, more than an int holds, so the scaling needs wider
// arithmetic. Its minimum is written as -2147483647 - 1 because 2147483648 does not fit an int
// literal.
TEST_F(EvdevDriver, AxesSpanTheNominalRangeFromTheDevicesOwnMinimumToItsMaximum) {
  // The expected values fit (value - min) * 65535 / (max - min) - 32768, rounded to the nearest.
  // On -100 to 100, 50 gives 49151.25 - 32768, so 16383, and -50 gives 16383.75 - 32768, so
  // -16384.
  struct Row {
    const char* range;
    int x, y;
    std::int16_t ax, ay;  // as a 16-bit axis
  } rows[] = {
      {"0 255", 0, 255, -32768, 32767},       {"0 255", 255, 0, 32767, -32768},
      {"0 255", -40, 300, -32768, 32767},     // beyond the range: its ends
      {"-32768 32767", -32768, 32767, -32768, 32767}, {"-32768 32767", 0, 1000, 0, 1000},
      {"-100 100", 0, 0, 0, 0},               {"-100 100", -100, 100, -32768, 32767},
      {"-100 100", 50, -50, 16383, -16384},   // a half way out
      {"-2147483648 2147483647", 2147483647, -2147483647 - 1, 32767, -32768},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.range) + ": " + std::to_string(row.x) + ", " +
                 std::to_string(row.y));
    setenv("TAVREL_FAKE_EVDEV_RANGE", row.range, 1);
    stick.Unplug(false);
    stick.Plug(false);  // a new device, of that range
    Open();
    ASSERT_TRUE(driver->IsOpen()) << report.str();
    stick.Move(row.x, row.y);
    const std::array<double, 3> v = ReadTick();
    // The volts come from the same conversion functions for both sides, so this pins the scaling
    // to 16 bits and not the voltages themselves.
    EXPECT_DOUBLE_EQ(v[0], AxisToVoltsX(row.ax));
    EXPECT_DOUBLE_EQ(v[1], AxisToVoltsY(row.ay));
    EXPECT_EQ(v[2], 0.0);
  }
}

// Nothing is moved here, so the values come from the state the device gives when opened, not from
// events. The fake rests at (min + max) / 2 in whole numbers: 127 on 0 to 255, which scales to
// -129 and not 0, hence the tolerance.
TEST_F(EvdevDriver, AStickJustPluggedInRestsNearTheCentre) {
  for (const char* range : {"0 255", "-32768 32767", "0 1023"}) {
    SCOPED_TRACE(range);
    setenv("TAVREL_FAKE_EVDEV_RANGE", range, 1);
    stick.Unplug(false);
    stick.Plug(false);
    Open();
    const std::array<double, 3> v = ReadTick();
    EXPECT_NEAR(v[0], AxisToVoltsX(0), 0.01);
    EXPECT_NEAR(v[1], AxisToVoltsY(0), 0.01);
  }
}

TEST_F(EvdevDriver, AnyButtonHeldIsTheSwitch) {
  struct Row {
    const char* kind;
    // Pressed or released in this order on a new device, so no button is held over from the row
    // before.
    std::vector<std::pair<unsigned short, bool>> presses;
    double sw;
  } rows[] = {
      {"gamepad", {}, 0.0},
      {"gamepad", {{BTN_SOUTH, true}}, kButtonVolts},
      {"gamepad", {{BTN_START, true}}, kButtonVolts},
      {"gamepad", {{BTN_SOUTH, true}, {BTN_SOUTH, false}}, 0.0},
      {"gamepad", {{BTN_SOUTH, true}, {BTN_TR, true}, {BTN_SOUTH, false}}, kButtonVolts},
      {"joystick", {{BTN_TRIGGER, true}}, kButtonVolts},
      {"joystick", {{BTN_TOP, true}, {BTN_TOP, false}}, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.presses));
    setenv("TAVREL_FAKE_EVDEV_KIND", row.kind, 1);
    stick.Unplug(false);
    stick.Plug(false);
    Open();
    // The whole sequence is queued before the one read, so the switch shows what is held at the
    // end. South down, TR down, South up leaves TR held, and the switch stays on.
    for (const auto& [button, down] : row.presses) stick.Press(button, down);
    EXPECT_EQ(ReadTick()[2], row.sw);
  }
}

TEST_F(EvdevDriver, ChannelZeroTakesInEverythingQueuedAndTheOthersReadWhatItLeft) {
  Open();
  // Queues 52 moves, from 0 to 255 in steps of 5. Only the last one may show in the volts.
  for (int x = 0; x <= 255; x += 5) stick.Move(x, 0);
  stick.Press(BTN_EAST, true);
  double volts = 0.0;
  ASSERT_EQ(driver->ReadVolts(1, 0, 1, volts), 0);
  EXPECT_DOUBLE_EQ(volts, AxisToVoltsX(32767));
  // One read of channel 0 must empty the queue. Anything left over would delay the stick by a tick
  // and keep the descriptor readable.
  EXPECT_FALSE(Readable(driver->NextChange().fd));
  // Moved between the reads of one tick: the tick's y and switch are
  // still those channel 0 found.
  stick.Move(0, 255);
  stick.Press(BTN_EAST, false);
  ASSERT_EQ(driver->ReadVolts(1, 1, 1, volts), 0);
  EXPECT_DOUBLE_EQ(volts, AxisToVoltsY(-32768));
  ASSERT_EQ(driver->ReadVolts(1, 2, 1, volts), 0);
  EXPECT_EQ(volts, kButtonVolts);
  // The next tick has them.
  const std::array<double, 3> v = ReadTick();
  EXPECT_DOUBLE_EQ(v[0], AxisToVoltsX(-32768));
  EXPECT_DOUBLE_EQ(v[1], AxisToVoltsY(32767));
  EXPECT_EQ(v[2], 0.0);
}

TEST_F(EvdevDriver, ItsFileDescriptorIsReadableExactlyWhileEventsWait) {
  Open();
  const DriverChange change = driver->NextChange();
  ASSERT_EQ(change.kind, DriverChange::Kind::Event);
  ASSERT_GE(change.fd, 0);
  // Opening leaves nothing waiting, so a caller that sleeps on the descriptor is not woken before
  // the stick moves.
  EXPECT_FALSE(Readable(change.fd));
  stick.Move(10, 20);
  EXPECT_TRUE(Readable(change.fd));
  ReadTick();
  EXPECT_FALSE(Readable(change.fd));
  stick.Press(BTN_WEST, true);
  EXPECT_TRUE(Readable(change.fd));
  EXPECT_EQ(ReadTick()[2], kButtonVolts);
  EXPECT_FALSE(Readable(change.fd));
  // The descriptor stays the same from tick to tick while the device remains open.
  EXPECT_EQ(driver->NextChange().fd, change.fd);
}

// The fake updates its state from each event as it is read, those after the drop included. When
// libevdev then asks for the state, the answer is x 255, y 0 and South held, which the tick must
// show in place of the earlier 10, 10.
TEST_F(EvdevDriver, EventsTheKernelDroppedAreMadeUpFromTheDevicesState) {
  Open();
  stick.Move(10, 10);
  // The kernel's queue overflowed: what follows the drop is the state.
  stick.Send({FakeStick::Event(EV_SYN, SYN_DROPPED, 0), FakeStick::Event(EV_ABS, ABS_X, 255),
              FakeStick::Event(EV_KEY, BTN_SOUTH, 1), FakeStick::Event(EV_SYN, SYN_REPORT, 0),
              FakeStick::Event(EV_ABS, ABS_Y, 0), FakeStick::Event(EV_SYN, SYN_REPORT, 0)});
  const std::array<double, 3> v = ReadTick();
  EXPECT_DOUBLE_EQ(v[0], AxisToVoltsX(32767));
  EXPECT_DOUBLE_EQ(v[1], AxisToVoltsY(-32768));
  EXPECT_EQ(v[2], kButtonVolts);
  // After the resync, ordinary events must count again.
  stick.Move(0, 255);
  EXPECT_DOUBLE_EQ(ReadTick()[0], AxisToVoltsX(-32768));
}

TEST_F(EvdevDriver, AnUnpluggedJoystickFailsItsReadsSaysSoOnceAndComesBackThroughUdev) {
  for (const bool reconnecting : {false, true}) {
    SCOPED_TRACE(reconnecting ? "reconnecting" : "not reconnecting");
    report.str("");
    // Made before the unplugging, so that it is listening when the removal is announced.
    InputHotplug hotplug;
    ASSERT_GE(hotplug.GetFd(), 0);
    Open();
    // Here the setting shows only in the end of the message; the failing reads and Reopen are
    // expected to behave alike in both passes.
    driver->SetReconnecting(reconnecting);
    // Off centre on both axes, so that the rest position expected after the loss cannot be
    // mistaken for the last one read.
    stick.Move(255, 255);
    ReadTick();
    stick.Unplug();
    Status status;
    for (int tick = 0; tick < 3; ++tick) {
      const std::array<double, 3> v = ReadTick(status);
      // Distinct from the -1 of a device that never opened.
      EXPECT_EQ(status, (Status{-2, -2, -2}));
      // The rest position, so the failing tick types nothing odd.
      EXPECT_EQ(v, (std::array<double, 3>{AxisToVoltsX(0), AxisToVoltsY(0), 0.0}));
    }
    const std::string tail =
        reconnecting ? ": the program goes on as soon as it is back.\n" : " and restart.\n";
    // Compared whole after nine failed reads, so a second line would fail the test.
    EXPECT_EQ(report.str(), "tavrel: joystick 'Fake Gamepad' (/dev/input/event7) was disconnected; "
                            "plug it in again" + tail);
    EXPECT_EQ(driver->NextChange().kind, DriverChange::Kind::Poll);
    EXPECT_TRUE(Readable(hotplug.GetFd()));
    EXPECT_FALSE(hotplug.Drain()) << "a removal is no return";
    // Nothing is plugged in yet, so trying again must fail without harm to the later Reopen.
    EXPECT_FALSE(driver->Reopen());
    EXPECT_FALSE(Readable(hotplug.GetFd()));

    stick.Plug();
    EXPECT_TRUE(Readable(hotplug.GetFd()));
    EXPECT_TRUE(hotplug.Drain());
    EXPECT_FALSE(Readable(hotplug.GetFd()));
    ASSERT_TRUE(driver->Reopen());
    EXPECT_EQ(driver->NextChange().kind, DriverChange::Kind::Event);
    // A new device, at rest until it moves.
    EXPECT_NEAR(ReadTick()[0], AxisToVoltsX(0), 0.01);
    stick.Move(0, 0);
    const std::array<double, 3> v = ReadTick();
    EXPECT_DOUBLE_EQ(v[0], AxisToVoltsX(-32768));
    EXPECT_DOUBLE_EQ(v[1], AxisToVoltsY(-32768));
    // Lost again: said again.
    const std::size_t before = report.str().size();
    // Not announced this time: the failing read alone must reveal the loss.
    stick.Unplug(false);
    ReadTick(status);
    EXPECT_EQ(status[0], EvdevJoystickDriver::kStatusDisconnected);
    EXPECT_EQ(report.str().substr(before).rfind("tavrel: joystick 'Fake Gamepad'", 0), 0u);
    // The next pass starts by opening the device, so one has to be there.
    stick.Plug(false);
  }
}

TEST_F(EvdevDriver, OnlyAnAddedEventDeviceCountsAsAReturn) {
  InputHotplug hotplug;
  // The action and the node must both fit: js0 is added but is no event node, and event7 counts
  // only when added.
  const struct {
    const char* action;
    const char* node;
    bool added;
  } rows[] = {
      {"add", "/dev/input/event7", true},     {"add", "/dev/input/event12", true},
      {"remove", "/dev/input/event7", false}, {"change", "/dev/input/event7", false},
      {"add", "/dev/input/js0", false},       {"add", "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.action) + " " + row.node);
    stick.Announce(row.action, row.node);
    EXPECT_EQ(hotplug.Drain(), row.added);
    // An announcement that does not count must still be consumed, or the descriptor would wake its
    // waiter again at once.
    EXPECT_FALSE(Readable(hotplug.GetFd()));
  }
  // Several at once: one added is enough.
  stick.Announce("remove", "/dev/input/event3");
  // The addition stands between two others, so neither the first nor the last announcement may
  // decide the answer alone.
  stick.Announce("add", "/dev/input/event3");
  stick.Announce("change", "/dev/input/event3");
  EXPECT_TRUE(hotplug.Drain());
  // A return is told once; with nothing new queued, the answer is false again.
  EXPECT_FALSE(hotplug.Drain());
}

TEST_F(EvdevDriver, TheListHasEveryJoystickThatCanBeOpenedAndNothingElse) {
  setenv("TAVREL_FAKE_EVDEV", "/dev/input/event0", 1);
  const struct {
    const char* kind;
    const char* name;  // null: not listed
  } rows[] = {{"gamepad", "Fake Gamepad"}, {"joystick", "Fake Joystick"}, {"touchpad", nullptr},
              {"keyboard", nullptr}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    setenv("TAVREL_FAKE_EVDEV_KIND", row.kind, 1);
    stick.Unplug(false);
    stick.Plug(false);
    const std::vector<EvdevJoystick> list = EvdevJoysticks();
    // The machine may have joysticks of its own, so only the front of the list is checked, where
    // the played first node belongs. The touchpad has both axes but no joystick button, and the
    // keyboard has no axes.
    const bool listed = !list.empty() && list.front().path == "/dev/input/event0";
    EXPECT_EQ(listed, row.name != nullptr);
    // The name is tested again because the check above does not stop the test, and a null name
    // must not be compared.
    if (listed && row.name) {
      EXPECT_EQ(list.front().name, row.name);
    }
  }
}

}  // namespace
}  // namespace tavrel
