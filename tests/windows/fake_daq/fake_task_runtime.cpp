// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the task-based data-acquisition runtime, built as
// nicaiu.dll with the functions the driver calls. It is one board, Dev1 (or
// TAVREL_FAKE_DAQ_DEVICE), whose analog inputs ai0 to ai2 serve the volts
// of a trace file (TAVREL_FAKE_DAQ_TRACE), one line a 5 ms tick counted by
// the reads of ai0; a nonzero status on a line fails every read of that
// tick with that code. A channel made with any range other than 0 to 5 V,
// or any other terminal or unit, reads nonsense, so a test sees the
// driver's choices. The trace is read again whenever the first task of a
// session is made.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fakes/fake_trace.h"

namespace {

using tavrel::testing::TraceLine;

struct Task {
  int channel = -1;
  bool rightRange = false;
  bool started = false;
};

std::vector<Task*> g_tasks;
std::vector<TraceLine> g_lines;
unsigned g_reads = 0;
std::string g_error;

// Read live from the process, not from this DLL's own copy of it.
std::string Env(const char* name, const char* fallback) {
  char value[1024];
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? std::string(value, n) : std::string(fallback);
}

std::int32_t Fail(std::int32_t code, const std::string& text) {
  g_error = text;
  return code;
}

}  // namespace

extern "C" {

__declspec(dllexport) std::int32_t WINAPI DAQmxCreateTask(const char*, void** task) {
  if (g_tasks.empty()) {
    const std::string trace = Env("TAVREL_FAKE_DAQ_TRACE", "");
    g_lines = tavrel::testing::ReadTraceLines(trace.c_str());
    g_reads = 0;
  }
  auto* t = new Task;
  g_tasks.push_back(t);
  *task = t;
  return 0;
}

__declspec(dllexport) std::int32_t WINAPI DAQmxCreateAIVoltageChan(
    void* task, const char* physical, const char*, std::int32_t terminal, double min, double max,
    std::int32_t units, const char*) {
  auto* t = static_cast<Task*>(task);
  const std::string device = Env("TAVREL_FAKE_DAQ_DEVICE", "Dev1");
  const std::string name = physical ? physical : "";
  for (int c = 0; c < 3; ++c) {
    if (name == device + "/ai" + std::to_string(c)) t->channel = c;
  }
  if (t->channel < 0) {
    return Fail(-200220, "Device identifier is invalid.\nDevice Specified: " + name);
  }
  t->rightRange = min == 0.0 && max == 5.0 && terminal == -1 && units == 10348;
  return 0;
}

__declspec(dllexport) std::int32_t WINAPI DAQmxStartTask(void* task) {
  static_cast<Task*>(task)->started = true;
  return 0;
}

__declspec(dllexport) std::int32_t WINAPI DAQmxReadAnalogF64(
    void* task, std::int32_t samples, double, std::uint32_t fillMode, double* values,
    std::uint32_t size, std::int32_t* read, std::uint32_t*) {
  auto* t = static_cast<Task*>(task);
  if (read) *read = 0;
  if (!t->started) return Fail(-200473, "The task is not running.");
  if (t->channel == 0) ++g_reads;
  const TraceLine& l = tavrel::testing::TraceLineAt(g_lines, (g_reads > 0 ? g_reads - 1 : 0) * 5);
  if (l.status != 0) {
    return Fail(l.status, "The fake board stopped answering (" + std::to_string(l.status) + ").");
  }
  if (samples != 1 || size < 1 || fillMode != 0) return Fail(-200229, "Wrong buffer.");
  values[0] = t->rightRange ? l.volts[t->channel] : 7.77;
  if (read) *read = 1;
  return 0;
}

__declspec(dllexport) std::int32_t WINAPI DAQmxClearTask(void* task) {
  auto* t = static_cast<Task*>(task);
  for (auto it = g_tasks.begin(); it != g_tasks.end(); ++it) {
    if (*it == t) {
      g_tasks.erase(it);
      delete t;
      return 0;
    }
  }
  return -200088;
}

__declspec(dllexport) std::int32_t WINAPI DAQmxGetExtendedErrorInfo(char* text, std::uint32_t size) {
  if (!text || size == 0) return static_cast<std::int32_t>(g_error.size() + 1);
  std::snprintf(text, size, "%s", g_error.c_str());
  return 0;
}

}  // extern "C"
