// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless program on real time with a joystick: SDL's virtual
// joystick, moved from the test while the program's loop runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <thread>

#include "app/headless.h"
#include "joystick/drivers/evdev/evdev_driver.h"

namespace tavrel {
namespace {

using namespace std::chrono_literals;

// What the program says, read by the test's other thread while it is said.
class SharedText : public std::streambuf {
 public:
  std::string Text() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
  }

 protected:
  int overflow(int c) override {
    if (c != traits_type::eof()) xsputn(reinterpret_cast<const char*>(&c), 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_text.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::mutex m_mutex;
  std::string m_text;
};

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
  std::ostringstream out;
  SharedText said;
  std::ostream err(&said);
  // The program's loop on this thread, as in the real program; a helper
  // moves the stick meanwhile and then interrupts.
  std::thread user([stick, &said] {
    // The 2.5 s settle, however long a loaded machine takes to start, and
    // the filters.
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         said.Text().find("tavrel: ready") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline;)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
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

  EXPECT_EQ(status, 0) << said.Text();
  std::istringstream lines(out.str());
  std::vector<std::string> events;
  for (std::string l; std::getline(lines, l);) events.push_back(l.substr(l.find(' ') + 1));
  EXPECT_EQ(events, (std::vector<std::string>{"key down 0x0001", "key up 0x0001", "key down 0x0004",
                                              "key up 0x0004", "key down 0x006E", "key up 0x006E"}))
      << out.str();
  EXPECT_NE(said.Text().find("tavrel: acquiring the joystick '"), std::string::npos) << said.Text();
  EXPECT_NE(said.Text().find("tavrel: ready"), std::string::npos) << said.Text();
}

// The stick plugged in after the start, where only SDL sees it: auto,
// which found nothing on either route, takes it up there.
TEST(HeadlessRealTime, AutoTakesUpAJoystickThatSdlSeesOnlyAfterTheStart) {
  if (!EvdevJoysticks().empty()) GTEST_SKIP() << "this machine has a joystick of its own";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  Options options;
  options.headless = true;
  options.reconnect = true;
  options.output = Options::Output::Print;
  std::ostringstream out;
  SharedText said;
  std::ostream err(&said);
  int index = -1;
  SDL_Joystick* stick = nullptr;
  std::thread user([&] {
    auto waitFor = [&said](const char* text) {
      for (auto deadline = std::chrono::steady_clock::now() + 30s;
           said.Text().find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    };
    waitFor("tavrel: no joystick is plugged in: plug it in, and it is taken up at once");
    // SDL's calls from the thread that is not the loop's: only its own
    // joystick's axes, which SDL guards.
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 1, 0);
    stick = SDL_JoystickOpen(index);
    waitFor("tavrel: ready");
    std::this_thread::sleep_for(300ms);
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);
    std::this_thread::sleep_for(400ms);
    SDL_JoystickSetVirtualAxis(stick, 0, 0);
    SDL_JoystickSetVirtualAxis(stick, 1, 0);
    std::this_thread::sleep_for(700ms);
    std::raise(SIGINT);
  });
  const int status = RunHeadless(options, out, err);
  user.join();
  if (stick) SDL_JoystickClose(stick);
  if (index >= 0) SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

  EXPECT_EQ(status, 0) << said.Text();
  EXPECT_NE(said.Text().find("tavrel: the joystick is back"), std::string::npos) << said.Text();
  EXPECT_NE(out.str().find("key down 0x006E"), std::string::npos) << out.str() << said.Text();
}

}  // namespace
}  // namespace tavrel
