// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/sdl/sdl_driver.h"

#include <SDL.h>

#include <ostream>
#include <string>

#include "joystick/drivers/dl_library.h"
#include "joystick/stick_volts.h"

namespace tavrel {

namespace {

// SDL is loaded when a joystick is first asked for, not when the program
// starts: the libraries it brings along (sound, Wayland, DRM) would slow
// every start, also of runs that replay a trace.
struct SdlApi {
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_JoystickClose) JoystickClose = nullptr;
  decltype(&SDL_JoystickEventState) JoystickEventState = nullptr;
  decltype(&SDL_JoystickGetAttached) JoystickGetAttached = nullptr;
  decltype(&SDL_JoystickGetAxis) JoystickGetAxis = nullptr;
  decltype(&SDL_JoystickGetButton) JoystickGetButton = nullptr;
  decltype(&SDL_JoystickName) JoystickName = nullptr;
  decltype(&SDL_JoystickNameForIndex) JoystickNameForIndex = nullptr;
  decltype(&SDL_JoystickNumButtons) JoystickNumButtons = nullptr;
  decltype(&SDL_JoystickOpen) JoystickOpen = nullptr;
  decltype(&SDL_JoystickUpdate) JoystickUpdate = nullptr;
  decltype(&SDL_NumJoysticks) NumJoysticks = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  bool loaded = false;
  std::string error;  // why it could not be loaded
};

const SdlApi& Sdl() {
  static const SdlApi api = [] {
    SdlApi a;
    DlLibrary lib("libSDL2-2.0.so.0");
    lib.Load(a.GetError, "SDL_GetError");
    lib.Load(a.InitSubSystem, "SDL_InitSubSystem");
    lib.Load(a.JoystickClose, "SDL_JoystickClose");
    lib.Load(a.JoystickEventState, "SDL_JoystickEventState");
    lib.Load(a.JoystickGetAttached, "SDL_JoystickGetAttached");
    lib.Load(a.JoystickGetAxis, "SDL_JoystickGetAxis");
    lib.Load(a.JoystickGetButton, "SDL_JoystickGetButton");
    lib.Load(a.JoystickName, "SDL_JoystickName");
    lib.Load(a.JoystickNameForIndex, "SDL_JoystickNameForIndex");
    lib.Load(a.JoystickNumButtons, "SDL_JoystickNumButtons");
    lib.Load(a.JoystickOpen, "SDL_JoystickOpen");
    lib.Load(a.JoystickUpdate, "SDL_JoystickUpdate");
    lib.Load(a.NumJoysticks, "SDL_NumJoysticks");
    lib.Load(a.QuitSubSystem, "SDL_QuitSubSystem");
    lib.Load(a.SetHint, "SDL_SetHint");
    a.loaded = lib.Loaded();
    if (!a.loaded) {
      a.error = "SDL2 cannot be loaded: " + lib.Error() + " (install the libsdl2-2.0-0 package)";
    }
    return a;
  }();
  return api;
}

}  // namespace

std::vector<std::string> SdlJoystickNames(std::string& error) {
  std::vector<std::string> names;
  if (!Sdl().loaded) {
    error = Sdl().error;
    return names;
  }
  if (Sdl().InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    error = Sdl().GetError();
    return names;
  }
  for (int i = 0; i < Sdl().NumJoysticks(); ++i) {
    const char* name = Sdl().JoystickNameForIndex(i);
    names.push_back(name ? name : "joystick " + std::to_string(i));
  }
  Sdl().QuitSubSystem(SDL_INIT_JOYSTICK);
  return names;
}

SdlJoystickDriver::SdlJoystickDriver(int index, std::ostream& errors)
    : m_index(index), m_errors(errors) {
  if (!Sdl().loaded) {
    m_initError = Sdl().error;
    return;
  }
  // We open no SDL window, but a focus rule must never drop the user's input.
  Sdl().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (Sdl().InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    m_initError = Sdl().GetError();
    return;
  }
  m_sdlReady = true;
  // Read by polling from the tick; an undrained event queue would fill up.
  Sdl().JoystickEventState(SDL_IGNORE);
  if (index >= 0 && index < Sdl().NumJoysticks()) {
    m_joystick = Sdl().JoystickOpen(index);
    if (m_joystick) {
      const char* name = Sdl().JoystickName(m_joystick);
      m_name = name ? name : "joystick " + std::to_string(index);
    } else {
      m_initError = Sdl().GetError();
    }
  }
}

bool SdlJoystickDriver::Reopen() {
  if (!m_sdlReady) return false;
  // Also looks for joysticks plugged in since the last look.
  Sdl().JoystickUpdate();
  if (!m_joystick || !Sdl().JoystickGetAttached(m_joystick)) {
    if (m_joystick) Sdl().JoystickClose(m_joystick);
    m_joystick = nullptr;
    if (m_index < 0 || m_index >= Sdl().NumJoysticks()) return false;
    m_joystick = Sdl().JoystickOpen(m_index);
    if (!m_joystick) return false;
    const char* name = Sdl().JoystickName(m_joystick);
    m_name = name ? name : "joystick " + std::to_string(m_index);
  }
  m_initError.clear();
  m_reported = false;
  return true;
}

std::string SdlJoystickDriver::Missing() const {
  if (!Sdl().loaded) return "no joystick can be read: " + Sdl().error;
  return std::string("no joystick is plugged in: plug it in") +
         (m_reconnecting ? ", and it is taken up at once" : " and start the program again") +
         " (SDL: " + Seen() + ")";
}

std::string SdlJoystickDriver::Seen() const {
  if (!Sdl().loaded) return Sdl().error;
  const int seen = m_sdlReady ? Sdl().NumJoysticks() : 0;
  std::string m = std::to_string(seen) + (seen == 1 ? " joystick seen" : " joysticks seen");
  if (seen > 0) m += ", and number " + std::to_string(m_index) + " was asked for";
  if (!m_initError.empty()) m += "; " + m_initError;
  return m + "; a joystick's device under /dev/input must be readable by you, often through the "
             "'input' group";
}

SdlJoystickDriver::~SdlJoystickDriver() {
  if (m_joystick) Sdl().JoystickClose(m_joystick);
  if (m_sdlReady) Sdl().QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::int16_t SdlJoystickDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                          double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  if (channel == 0 && m_sdlReady) Sdl().JoystickUpdate();
  // Even a failing read yields the rest position (axes read 0 once the
  // device is gone), so the tick that sees the failure types nothing odd.
  const bool attached = m_joystick && Sdl().JoystickGetAttached(m_joystick);
  std::int16_t a = 0;
  switch (channel) {
    case 0:
      if (attached) a = Sdl().JoystickGetAxis(m_joystick, 0);
      volts = AxisToVoltsX(a);
      break;
    case 1:
      if (attached) a = Sdl().JoystickGetAxis(m_joystick, 1);
      volts = AxisToVoltsY(a);
      break;
    default: {
      bool held = false;
      const int buttons = attached ? Sdl().JoystickNumButtons(m_joystick) : 0;
      for (int b = 0; b < buttons && !held; ++b) held = Sdl().JoystickGetButton(m_joystick, b) != 0;
      volts = SwitchVolts(held);
      break;
    }
  }
  if (!m_joystick) return kStatusNoJoystick;
  return attached ? 0 : kStatusDisconnected;
}

std::int16_t SdlJoystickDriver::ReportStatus(std::int16_t status, const char* function,
                                             std::uint16_t) {
  if (status == 0) return 0;
  if (m_reported) return 1;
  m_reported = true;
  m_errors << "tavrel: ";
  switch (status) {
    case kStatusNoJoystick:
      m_errors << Missing() << "\n";
      break;
    case kStatusDisconnected:
      m_errors << "joystick '" << m_name << "' was disconnected; plug it in again"
               << (m_reconnecting ? ": it is looked for about once a second.\n" : " and restart.\n");
      break;
    default:
      m_errors << function << " failed with status " << status << "\n";
      break;
  }
  return 1;
}

}  // namespace tavrel
