// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: any joystick the system's joystick API sees, or a measurement
// board through its vendor's runtime; keys and the mouse through SendInput.
#include <windows.h>
#include <mmsystem.h>

#include <ostream>

#include "app/wiring.h"
#include "joystick/drivers/daq/daq_driver.h"
#include "joystick/drivers/winmm/winmm_driver.h"
#include "output/sinks/sendinput/sendinput_sink.h"

namespace tavrel {

bool OpenJoystick(const Options& o, std::ostream& reports, std::ostream& err, Source& out) {
  if (o.source == Options::Source::Comedi) {
    err << "tavrel: --source comedi is the Linux program's (comedilib); on Windows use daq\n";
    return false;
  }
  // The headless loop sleeps between its 5 ms ticks; at the system's usual
  // 15.6 ms timer resolution it would tick at about 64 Hz.
  timeBeginPeriod(1);
  const bool automatic = o.source == Options::Source::Auto;
  if (o.source == Options::Source::Daq || (automatic && WinmmJoystickNames().empty())) {
    // No joystick: a board, when one is there.
    auto board = std::make_unique<DaqDriver>(o.daqDevice, reports);
    if (board->IsOpen()) out.joystickName = "board " + o.daqDevice;
    if (board->IsOpen() || !automatic) {
      out.driver = std::move(board);
      return true;
    }
  }
  auto joystick = std::make_unique<WinmmJoystickDriver>(o.joystickIndex, reports);
  if (o.reconnect) {
    joystick->SetReconnecting(true);
    out.reopen = [driver = joystick.get()] { return driver->Reopen(); };
  }
  out.driver = std::move(joystick);
  return true;
}

std::unique_ptr<InputSink> OpenPlatformSink(const Options& o, std::string& error,
                                            Options::Output* opened) {
  if (o.output == Options::Output::Auto || o.output == Options::Output::SendInput) {
    if (opened) *opened = Options::Output::SendInput;
    return std::make_unique<SendInputSink>();
  }
  error = "--output xtest, uinput, wlroots, kwin and mutter are the Linux program's; on Windows "
          "use sendinput";
  return nullptr;
}

int ListOutputs(const Options&, std::ostream& out) {
  out << "sendinput  yes: the focused application\n"
         "auto: sendinput\n";
  return 0;
}

namespace {
std::string InAppData(const char* name) {
  char appData[MAX_PATH];
  const DWORD n = GetEnvironmentVariableA("APPDATA", appData, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return "";
  return std::string(appData) + "\\Rondel Tavrel\\" + name;
}
}  // namespace

std::string DefaultSettingsPath() { return InAppData("settings.txt"); }

std::string DefaultLearnedPath() { return InAppData("learned-words.txt"); }

bool WaitReadable(int, int timeoutMs) {
  Sleep(static_cast<DWORD>(timeoutMs < 0 ? 0 : timeoutMs));
  return false;
}

}  // namespace tavrel
