// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the legacy data-acquisition runtime, built as nidaq32.dll
// with AI_VRead. Device 1 (or TAVREL_FAKE_DAQ_NUMBER) serves the volts of a
// trace file (TAVREL_FAKE_DAQ_TRACE) on channels 0 to 2, one line a 5 ms
// tick counted by the reads of channel 0, from the start again when the
// trace named changes; a nonzero status on a line is
// returned by every read of that tick. Another device fails; another gain
// reads nonsense.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fakes/fake_trace.h"

namespace {

std::vector<tavrel::testing::TraceLine> g_lines;
std::string g_trace = "\n";  // none read yet
unsigned g_reads = 0;

std::string Env(const char* name, const char* fallback) {
  char value[1024];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string(fallback);
}

}  // namespace

extern "C" __declspec(dllexport) std::int16_t WINAPI AI_VRead(std::int16_t device,
                                                             std::int16_t channel,
                                                             std::int16_t gain, double* volts) {
  // A new trace starts a new session.
  const std::string trace = Env("TAVREL_FAKE_DAQ_TRACE", "");
  if (trace != g_trace) {
    g_trace = trace;
    g_lines = tavrel::testing::ReadTraceLines(trace.c_str());
    g_reads = 0;
  }
  if (std::to_string(device) != Env("TAVREL_FAKE_DAQ_NUMBER", "1")) return -10401;
  if (channel < 0 || channel > 2) return -10600;
  if (channel == 0) ++g_reads;
  const auto& l = tavrel::testing::TraceLineAt(g_lines, (g_reads > 0 ? g_reads - 1 : 0) * 5);
  if (l.status != 0) return static_cast<std::int16_t>(l.status);
  *volts = gain == 1 ? l.volts[channel] : 7.77;
  return 0;
}
