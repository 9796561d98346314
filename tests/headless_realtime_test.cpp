// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless program on real time with a joystick: SDL's virtual
// joystick, moved from the test while the program's loop runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "app/headless.h"

namespace tavrel {
namespace {

using namespace std::chrono_literals;

TEST(HeadlessRealTime, VirtualJoystickTypesAFullStopUntilInterrupted) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 1, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr);

  Options options;
  options.headless = true;
  options.source = Options::Source::Joystick;
  options.joystickIndex = index;
  options.output = Options::Output::Print;
  std::ostringstream out, err;
  // The program's loop on this thread, as in the real program; a helper
  // moves the stick meanwhile and then interrupts.
  std::thread user([stick] {
    std::this_thread::sleep_for(3000ms);  // the 2.5 s settle, and the filters
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);  // right
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);  // and down: the bottom-right corner
    std::this_thread::sleep_for(400ms);
    SDL_JoystickSetVirtualAxis(stick, 0, 0);
    SDL_JoystickSetVirtualAxis(stick, 1, 0);
    std::this_thread::sleep_for(700ms);  // rest in the centre beyond the dwell
    std::raise(SIGINT);
  });
  const int status = RunHeadless(options, out, err);
  user.join();

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

  EXPECT_EQ(status, 0) << err.str();
  std::istringstream lines(out.str());
  std::vector<std::string> events;
  for (std::string l; std::getline(lines, l);) events.push_back(l.substr(l.find(' ') + 1));
  EXPECT_EQ(events, (std::vector<std::string>{"key down 0x0001", "key up 0x0001", "key down 0x0004",
                                              "key up 0x0004", "key down 0x006E", "key up 0x006E"}))
      << out.str();
  EXPECT_NE(err.str().find("tavrel: acquiring the joystick '"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("tavrel: ready"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tavrel
