// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/daq/daq_driver.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "joystick/drivers/dl_library.h"

namespace tavrel {

// The few functions of the runtimes that the driver calls, declared from
// their documented signatures; no vendor header is used.
struct DaqDriver::Api {
  using Task = void*;
  // Task-based.
  std::int32_t(WINAPI* createTask)(const char* name, Task* task) = nullptr;
  std::int32_t(WINAPI* createVoltageChannel)(Task task, const char* physical, const char* name,
                                             std::int32_t terminal, double min, double max,
                                             std::int32_t units, const char* scale) = nullptr;
  std::int32_t(WINAPI* startTask)(Task task) = nullptr;
  std::int32_t(WINAPI* readAnalog)(Task task, std::int32_t samplesPerChannel, double timeout,
                                   std::uint32_t fillMode, double* values, std::uint32_t size,
                                   std::int32_t* read, std::uint32_t* reserved) = nullptr;
  std::int32_t(WINAPI* clearTask)(Task task) = nullptr;
  std::int32_t(WINAPI* errorInfo)(char* text, std::uint32_t size) = nullptr;
  // Legacy: one channel as volts, for a device, a channel and a gain.
  std::int16_t(WINAPI* aiVRead)(std::int16_t device, std::int16_t channel, std::int16_t gain,
                                double* volts) = nullptr;

  static constexpr std::int32_t kTerminalDefault = -1;
  static constexpr std::int32_t kVolts = 10348;
  static constexpr std::uint32_t kGroupByChannel = 0;
  // In seconds. A board that delivers nothing holds up a read for about this long, not for good.
  static constexpr double kReadTimeoutS = 0.1;
};

namespace {

// A number alone names the device by its number.
bool IsNumber(const std::string& s) {
  // Four digits at most keep the number within 9999, which fits the 16-bit legacy device number.
  // "12345" is taken as a name.
  return !s.empty() && s.size() <= 4 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Tries the task-based runtime first, and turns to the legacy one both when the first cannot be
// loaded and when it cannot open the board. If neither works, m_ready stays false and m_openError
// holds the reason for the first report.
DaqDriver::DaqDriver(const std::string& device, std::ostream& errors, const Libraries& libraries)
    : m_device(device.empty() ? kDefaultDevice : device),
      m_report(errors),
      m_api(std::make_unique<Api>()) {
  // "3" gives the board "Dev3" and legacy device 3. A name such as "Dev2" is used as it is, and
  // the legacy device stays 1.
  const std::string board = IsNumber(m_device) ? "Dev" + m_device : m_device;
  if (IsNumber(m_device)) m_legacyDevice = static_cast<std::int16_t>(std::stoi(m_device));
  Api& a = *m_api;

  DlLibrary task(libraries.taskBased.c_str());
  task.Load(a.createTask, "DAQmxCreateTask");
  task.Load(a.createVoltageChannel, "DAQmxCreateAIVoltageChan");
  task.Load(a.startTask, "DAQmxStartTask");
  task.Load(a.readAnalog, "DAQmxReadAnalogF64");
  task.Load(a.clearTask, "DAQmxClearTask");
  task.Load(a.errorInfo, "DAQmxGetExtendedErrorInfo");
  std::string taskProblem;
  if (task.Loaded()) {
    bool opened = true;
    // Each channel gets a started task of its own, on "Dev1/ai0" to "Dev1/ai2" for the default
    // board, so a read only has to pick the task by channel number.
    for (int c = 0; c < 3 && opened; ++c) {
      const std::string physical = board + "/ai" + std::to_string(c);
      std::int32_t code = a.createTask("", &m_tasks[c]);
      if (code >= 0) {
        code = a.createVoltageChannel(m_tasks[c], physical.c_str(), "", Api::kTerminalDefault, 0.0,
                                      5.0, Api::kVolts, nullptr);
      }
      // A negative code skips the steps left for this channel, and positive codes, being warnings,
      // let the opening go on.
      if (code >= 0) code = a.startTask(m_tasks[c]);
      if (code < 0) {
        // The text is fetched before the cleanup below calls the runtime again.
        taskProblem = "the board " + board + " cannot be opened: " + TaskError(code);
        opened = false;
      }
    }
    if (opened) {
      m_runtime = "task-based";
      m_ready = true;
      return;
    }
    // Gives back the tasks made before the failure. Setting them to null keeps the destructor from
    // clearing them a second time.
    for (void*& t : m_tasks) {
      if (t) a.clearTask(t);
      t = nullptr;
    }
  } else {
    taskProblem = libraries.taskBased + ": " + task.Error();
  }

  DlLibrary legacy(libraries.legacy.c_str());
  legacy.Load(a.aiVRead, "AI_VRead");
  if (legacy.Loaded()) {
    // No board has been touched yet: a wrong device number only shows when the first read fails.
    m_runtime = "legacy";
    m_ready = true;
    return;
  }
  // The runtime is there but the board is not, so m_noRuntime stays false and reads return
  // kStatusNoBoard.
  if (task.Loaded()) {
    m_openError = taskProblem;
  } else {
    m_noRuntime = true;
    m_openError = "no data-acquisition runtime can be loaded: " + taskProblem + "; " +
                  libraries.legacy + ": " + legacy.Error() +
                  " (install the board vendor's DAQ runtime)";
  }
}

DaqDriver::~DaqDriver() {
  for (void* t : m_tasks) {
    // Tasks are left here only when the task-based runtime opened the board; with the legacy one
    // they are all null.
    if (t && m_api->clearTask) m_api->clearTask(t);
  }
}

std::string DaqDriver::TaskError(std::int32_t code) const {
  char text[2048] = {};
  if (m_api->errorInfo) m_api->errorInfo(text, sizeof text);
  // The buffer starts zeroed, so an empty text means the runtime gave none, and the code itself is
  // shown, as in "error -5".
  std::string message = text[0] ? text : "error " + std::to_string(code);
  // One line in our report.
  std::replace(message.begin(), message.end(), '\n', ' ');
  std::replace(message.begin(), message.end(), '\r', ' ');
  return message;
}

std::int16_t DaqDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t gain,
                                  double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  if (!m_ready) return m_noRuntime ? kStatusNoRuntime : kStatusNoBoard;
  double v = 0.0;
  // This pointer tells the runtimes apart: the constructor looks it up only after the task-based
  // runtime has failed, so it is null whenever the tasks are in use.
  if (m_api->aiVRead) {
    // The gain is capped before the cast, because 40000 would turn negative as a signed 16-bit
    // number.
    const std::int16_t status = m_api->aiVRead(
        m_legacyDevice, channel, static_cast<std::int16_t>(std::min<std::uint16_t>(gain, 32767)), &v);
    if (status < 0) {
      m_readError = "AI_VRead failed with status " + std::to_string(status);
      return kStatusReadFailed;
    }
  } else {
    std::int32_t read = 0;
    const std::int32_t code =
        m_api->readAnalog(m_tasks[channel], 1, Api::kReadTimeoutS, Api::kGroupByChannel, &v, 1,
                          &read, nullptr);
    // A call can succeed without delivering a sample. That counts as a failure too, or the initial
    // 0.0 would pass for a measured voltage.
    if (code < 0 || read != 1) {
      m_readError = code < 0 ? TaskError(code) : "no sample was read";
      return kStatusReadFailed;
    }
  }
  // The poller is safe with any double, but a NaN reads as the rest of
  // that channel.
  volts = std::isfinite(v) ? v : 0.0;
  return 0;
}

std::int16_t DaqDriver::ReportStatus(std::int16_t status, const char*, std::uint16_t) {
  // Positive statuses of the runtimes are warnings: the value was read.
  if (status >= 0) return 0;
  // The two statuses for a missing runtime or board are explained by the constructor's message, a
  // failed read by its own.
  return m_report.Failed(status == kStatusNoRuntime || status == kStatusNoBoard, m_device,
                         m_openError, m_readError);
}

}  // namespace tavrel
