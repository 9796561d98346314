#include "joystick/drivers/sdl/sdl_driver.h"

#include <SDL.h>

#include <ostream>

namespace tavrel {

std::vector<std::string> SdlJoystickNames() {
  std::vector<std::string> names;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return names;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* name = SDL_JoystickNameForIndex(i);
    names.push_back(name ? name : "joystick " + std::to_string(i));
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  return names;
}

SdlJoystickDriver::SdlJoystickDriver(int index, std::ostream& errors)
    : m_index(index), m_errors(errors) {
  // We open no SDL window, but a focus rule must never drop the user's input.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    m_initError = SDL_GetError();
    return;
  }
  m_sdlReady = true;
  // Read by polling from the tick; an undrained event queue would fill up.
  SDL_JoystickEventState(SDL_IGNORE);
  if (index >= 0 && index < SDL_NumJoysticks()) {
    m_joystick = SDL_JoystickOpen(index);
    if (m_joystick) {
      const char* name = SDL_JoystickName(m_joystick);
      m_name = name ? name : "joystick " + std::to_string(index);
    } else {
      m_initError = SDL_GetError();
    }
  }
}

SdlJoystickDriver::~SdlJoystickDriver() {
  if (m_joystick) SDL_JoystickClose(m_joystick);
  if (m_sdlReady) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::int16_t SdlJoystickDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                          double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  if (channel == 0 && m_sdlReady) SDL_JoystickUpdate();
  // Even a failing read yields the rest position (axes read 0 once the
  // device is gone), so the tick that sees the failure types nothing odd.
  const bool attached = m_joystick && SDL_JoystickGetAttached(m_joystick);
  std::int16_t a = 0;
  switch (channel) {
    case 0:
      if (attached) a = SDL_JoystickGetAxis(m_joystick, 0);
      volts = AxisToVoltsX(a);
      break;
    case 1:
      if (attached) a = SDL_JoystickGetAxis(m_joystick, 1);
      volts = AxisToVoltsY(a);
      break;
    default: {
      bool held = false;
      const int buttons = attached ? SDL_JoystickNumButtons(m_joystick) : 0;
      for (int b = 0; b < buttons && !held; ++b) held = SDL_JoystickGetButton(m_joystick, b) != 0;
      volts = held ? kButtonVolts : 0.0;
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
      m_errors << "no joystick found";
      if (!m_initError.empty()) m_errors << " (SDL: " << m_initError << ")";
      m_errors << ": SDL sees " << (m_sdlReady ? SDL_NumJoysticks() : 0)
               << " joystick(s) and index " << m_index
               << " was asked for. Check that the joystick is plugged in and that its device "
                  "under /dev/input/ is readable by you (often through the 'input' group).\n";
      break;
    case kStatusDisconnected:
      m_errors << "joystick '" << m_name << "' was disconnected; plug it in again and restart.\n";
      break;
    default:
      m_errors << function << " failed with status " << status << "\n";
      break;
  }
  return 1;
}

}  // namespace tavrel
