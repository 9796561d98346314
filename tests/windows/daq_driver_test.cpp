// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board driver against fake runtimes of ours with the same functions,
// loaded as the real ones are: the loading, the channel and range choice,
// the volts, and the failures, each reported once with the runtime's own
// message.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "joystick/drivers/daq/daq_driver.h"

namespace tavrel {
namespace {

// The fakes' folders, as Windows paths.
std::string WindowsPath(std::string unix) {
  for (char& c : unix) {
    if (c == '/') c = '\\';
  }
  return "Z:" + unix;
}
const std::string kTaskBased = WindowsPath(TAVREL_FAKE_DAQ_DIR "/task/nicaiu.dll");
const std::string kLegacy = WindowsPath(TAVREL_FAKE_DAQ_DIR "/legacy/nidaq32.dll");
const std::string kMissing = "Z:\\no\\such\\folder\\runtime.dll";

class Daq : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    trace = std::string(dir) + "tavrel-daq-" + std::to_string(GetCurrentProcessId()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".trace";
    SetEnvironmentVariableA("TAVREL_FAKE_DAQ_TRACE", trace.c_str());
    SetEnvironmentVariableA("TAVREL_FAKE_DAQ_DEVICE", nullptr);
    SetEnvironmentVariableA("TAVREL_FAKE_DAQ_NUMBER", nullptr);
  }
  void TearDown() override { DeleteFileA(trace.c_str()); }
  void WriteTrace(const char* text) {
    FILE* f = std::fopen(trace.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  // One tick of the poller: x, y and the switch, with their statuses.
  struct Tick {
    std::int16_t status[3];
    double volts[3];
  };
  static Tick Read(DaqDriver& d) {
    Tick t{};
    for (std::int16_t c = 0; c < 3; ++c) {
      t.volts[c] = -99;
      t.status[c] = d.ReadVolts(1, c, 1, t.volts[c]);
    }
    return t;
  }

  std::string trace;
  std::ostringstream errors;
};

constexpr const char* kTrace =
    "0 1.25 4.5 0\n"
    "5 2.5 0.75 4.9\n"
    "10 2.5 0.75 4.9 -201\n";

TEST_F(Daq, TheTaskBasedRuntimeReadsEachChannelInItsRangeAndAFailureSaysWhyOnce) {
  WriteTrace(kTrace);
  DaqDriver d("", errors, {kTaskBased, kMissing});
  ASSERT_TRUE(d.IsOpen()) << d.OpenError();
  EXPECT_STREQ(d.Runtime(), "task-based");
  const Tick first = Read(d);
  EXPECT_EQ(first.status[0] | first.status[1] | first.status[2], 0);
  EXPECT_EQ(first.volts[0], 1.25);
  EXPECT_EQ(first.volts[1], 4.5);
  EXPECT_EQ(first.volts[2], 0.0);
  const Tick second = Read(d);
  EXPECT_EQ(second.volts[0], 2.5);
  EXPECT_EQ(second.volts[2], 4.9);
  EXPECT_EQ(d.ReportStatus(second.status[0], "AI_VRead", 0), 0);

  const Tick failed = Read(d);
  for (const std::int16_t s : failed.status) EXPECT_EQ(s, DaqDriver::kStatusReadFailed);
  EXPECT_EQ(failed.volts[0], -99) << "a failed read leaves the double alone";
  for (const std::int16_t s : failed.status) EXPECT_NE(d.ReportStatus(s, "AI_VRead", 0), 0);
  EXPECT_EQ(errors.str(),
            "tavrel: reading the board Dev1 failed: The fake board stopped answering (-201).\n");
  double v = 0;
  EXPECT_EQ(d.ReadVolts(1, 3, 1, v), DaqDriver::kStatusNoSuchChannel);
}

TEST_F(Daq, ABoardThatIsNotThereSaysSoWithTheRuntimesMessage) {
  WriteTrace(kTrace);
  const struct {
    std::string device;
    std::string message;
  } rows[] = {
      {"Dev7", "the board Dev7 cannot be opened: Device identifier is invalid. Device Specified: "
               "Dev7/ai0"},
      {"3", "the board Dev3 cannot be opened: Device identifier is invalid. Device Specified: "
            "Dev3/ai0"},
  };
  for (const auto& row : rows) {
    std::ostringstream out;
    DaqDriver d(row.device, out, {kTaskBased, kMissing});
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.OpenError(), row.message);
    double v = 0;
    const std::int16_t s = d.ReadVolts(1, 0, 1, v);
    EXPECT_EQ(s, DaqDriver::kStatusNoBoard);
    EXPECT_NE(d.ReportStatus(s, "AI_VRead", 0), 0);
    EXPECT_NE(d.ReportStatus(s, "AI_VRead", 1), 0);
    EXPECT_EQ(out.str(), "tavrel: no board can be read: " + row.message + "\n");
  }
  // A board by number: Dev2 in the task-based runtime.
  SetEnvironmentVariableA("TAVREL_FAKE_DAQ_DEVICE", "Dev2");
  DaqDriver two("2", errors, {kTaskBased, kMissing});
  EXPECT_TRUE(two.IsOpen()) << two.OpenError();
}

TEST_F(Daq, TheLegacyRuntimeReadsThroughAiVReadWhenTheTaskBasedOneIsMissing) {
  WriteTrace(kTrace);
  DaqDriver d("", errors, {kMissing, kLegacy});
  ASSERT_TRUE(d.IsOpen()) << d.OpenError();
  EXPECT_STREQ(d.Runtime(), "legacy");
  const Tick first = Read(d);
  EXPECT_EQ(first.volts[0], 1.25);
  EXPECT_EQ(first.volts[1], 4.5);
  const Tick second = Read(d);
  EXPECT_EQ(second.volts[2], 4.9);
  const Tick failed = Read(d);
  EXPECT_NE(d.ReportStatus(failed.status[0], "AI_VRead", 0), 0);
  EXPECT_EQ(errors.str(), "tavrel: reading the board Dev1 failed: AI_VRead failed with status -201\n");

  // The device number goes to AI_VRead: device 2 is not there.
  std::ostringstream out;
  DaqDriver two("2", out, {kMissing, kLegacy});
  double v = 0;
  EXPECT_NE(two.ReportStatus(two.ReadVolts(1, 0, 1, v), "AI_VRead", 0), 0);
  EXPECT_EQ(out.str(), "tavrel: reading the board 2 failed: AI_VRead failed with status -10401\n");
}

TEST_F(Daq, WithNeitherRuntimeTheFirstReadSaysWhatIsMissing) {
  DaqDriver d("", errors, {kMissing, kMissing});
  EXPECT_FALSE(d.IsOpen());
  double v = 1.5;
  const std::int16_t s = d.ReadVolts(1, 0, 1, v);
  EXPECT_EQ(s, DaqDriver::kStatusNoRuntime);
  EXPECT_EQ(v, 1.5);
  EXPECT_NE(d.ReportStatus(s, "AI_VRead", 0), 0);
  EXPECT_NE(d.ReportStatus(s, "AI_VRead", 1), 0);
  const std::string said = errors.str();
  EXPECT_EQ(said.rfind("tavrel: no board can be read: no data-acquisition runtime can be loaded: ", 0), 0u)
      << said;
  EXPECT_NE(said.find(kMissing + ": "), std::string::npos) << said;
  EXPECT_NE(said.find("(install the board vendor's DAQ runtime)\n"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "reported once";
}

}  // namespace
}  // namespace tavrel
