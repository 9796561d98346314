// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux: joysticks through evdev or SDL, measurement boards through comedilib; keys
// into X11 through XTest, into a Wayland session through the desktop's own
// route, or into the kernel through uinput.
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include "app/session.h"
#include "app/wiring.h"
#include "joystick/drivers/comedi/comedi_driver.h"
#include "joystick/drivers/evdev/evdev_driver.h"
#include "joystick/drivers/evdev/input_hotplug.h"
#include "joystick/drivers/sdl/sdl_driver.h"
#include "joystick/first_open_driver.h"
#include "output/sinks/keymap/keymap.h"
#include "output/sinks/kwin/kwin_sink.h"
#include "output/sinks/mutter/mutter_sink.h"
#include "output/sinks/uinput/uinput_sink.h"
#include "output/sinks/wayland/wayland_connection.h"
#include "output/sinks/wlroots/wlroots_sink.h"
#include "output/sinks/xtest/xtest_sink.h"

namespace tavrel {

bool OpenJoystick(const Options& o, std::ostream& reports, std::ostream& err, Source& out) {
  if (o.source == Options::Source::Daq) {
    err << "tavrel: --source daq is the Windows program's (the vendor's DAQ runtime); on Linux "
           "use comedi\n";
    return false;
  }
  if (o.source == Options::Source::Comedi) {
    auto board = std::make_unique<ComediDriver>(o.comediDevice, reports);
    if (board->IsOpen()) out.joystickName = "board " + o.comediDevice;
    out.driver = std::move(board);
    return true;
  }
  const bool automatic = o.source == Options::Source::Auto;
  // Listening before the device is opened, so that no return is missed.
  std::shared_ptr<InputHotplug> hotplug;
  if (o.reconnect && (automatic || o.source == Options::Source::Evdev)) {
    hotplug = std::make_shared<InputHotplug>();
    out.hotplugFd = hotplug->GetFd();
  }
  std::unique_ptr<EvdevJoystickDriver> evdev;
  if (automatic || o.source == Options::Source::Evdev) {
    evdev = std::make_unique<EvdevJoystickDriver>(o.evdevPath, reports);
    evdev->SetReconnecting(o.reconnect);
    if (evdev->IsOpen()) out.joystickName = evdev->Name();
    if (evdev->IsOpen() || !automatic) {
      if (hotplug) {
        out.reopen = [driver = evdev.get(), hotplug] {
          // Whatever it announced: a look costs little, and an
          // announcement can be lost when its queue overflows.
          hotplug->Drain();
          return driver->Reopen();
        };
      }
      out.driver = std::move(evdev);
      return true;
    }
  }
  auto sdl = std::make_unique<SdlJoystickDriver>(o.joystickIndex, reports);
  sdl->SetReconnecting(o.reconnect);
  if (sdl->IsOpen()) out.joystickName = sdl->Name();
  if (!automatic) {
    if (o.reconnect) out.reopen = [driver = sdl.get()] { return driver->Reopen(); };
    out.driver = std::move(sdl);
    return true;
  }
  if (!sdl->IsOpen()) {
    // No joystick: a board, when one is there.
    auto board = std::make_unique<ComediDriver>(o.comediDevice, reports);
    if (board->IsOpen()) {
      out.joystickName = "board " + o.comediDevice;
      out.driver = std::move(board);
      return true;
    }
  }
  // A stick plugged in later may show on either route.
  std::vector<FirstOpenDriver::Route> routes;
  EvdevJoystickDriver* e = evdev.get();
  SdlJoystickDriver* s = sdl.get();
  routes.push_back({"event devices", std::move(evdev), [e] { return e->IsOpen(); },
                    [e, hotplug] {
                      if (hotplug) hotplug->Drain();
                      return e->Reopen();
                    },
                    [e] { return e->OpenError(); }});
  routes.push_back({"SDL", std::move(sdl), [s] { return s->IsOpen(); }, [s] { return s->Reopen(); },
                    [s] { return s->Seen(); }});
  auto either = std::make_unique<FirstOpenDriver>(std::move(routes), reports, o.reconnect);
  if (o.reconnect) out.reopen = [driver = either.get()] { return driver->Reopen(); };
  out.driver = std::move(either);
  return true;
}

namespace {

// A sink that keeps the Wayland connection it sends through.
class WaylandSink : public InputSink {
 public:
  WaylandSink(std::unique_ptr<WaylandConnection> wayland, std::unique_ptr<InputSink> sink)
      : m_wayland(std::move(wayland)), m_sink(std::move(sink)) {}
  void Send(const InputRecord& record) override { m_sink->Send(record); }
  std::string Detail() const override { return m_sink->Detail(); }
  // Mutter's own failure first: its session can go while the connection stays.
  std::string Failure() override {
    std::string why = m_sink->Failure();
    return why.empty() ? m_wayland->Failure() : why;
  }

 private:
  // In this order: the sink goes before the connection it sends through.
  std::unique_ptr<WaylandConnection> m_wayland;
  std::unique_ptr<InputSink> m_sink;
};

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

struct Attempt {
  const char* name;
  std::string reason;  // empty when it opened
};

// Tries the routes of this session in order, keeping why each one failed.
class Routes {
 public:
  explicit Routes(const Options& o) : m_options(o) {}

  // `opened` gets the route that opened, auto's choice included.
  std::unique_ptr<InputSink> Open(Options::Output output, Options::Output* opened = nullptr) {
    if (output != Options::Output::Auto) {
      std::unique_ptr<InputSink> sink = OpenOne(output);
      if (sink && opened) *opened = output;
      return sink;
    }
    for (const Options::Output o : AutoOrder()) {
      if (auto sink = Open(o, opened)) return sink;
    }
    return nullptr;
  }

  std::unique_ptr<InputSink> OpenOne(Options::Output output) {
    switch (output) {
      case Options::Output::XTest: return Try("xtest", [this](std::string& e) { return OpenXTest(e); });
      case Options::Output::Wlroots: return TryWayland("wlroots", &WlrootsSink::Open);
      case Options::Output::Kwin: return TryWayland("kwin", &KwinSink::Open);
      case Options::Output::Mutter: return Try("mutter", &OpenMutter);
      case Options::Output::Uinput: return Try("uinput", [this](std::string& e) { return OpenUinput(e); });
      default: return nullptr;
    }
  }

  // What auto tries, in order: never XTest in a Wayland session.
  static std::vector<Options::Output> AutoOrder() {
    if (IsWaylandSession()) {
      return {Options::Output::Wlroots, Options::Output::Kwin, Options::Output::Mutter,
              Options::Output::Uinput};
    }
    return {Options::Output::XTest, Options::Output::Uinput};
  }

  const std::vector<Attempt>& Attempts() const { return m_attempts; }

  // One line: every route tried and why it failed.
  std::string Failure() const {
    if (m_attempts.size() == 1) return m_attempts.front().reason;
    std::string m = IsWaylandSession() ? "nothing can type into the applications of this Wayland "
                                         "session: "
                                       : "nothing to type into: ";
    for (std::size_t i = 0; i < m_attempts.size(); ++i) {
      if (i) m += "; ";
      std::string reason = m_attempts[i].reason;
      // Each reason is one sentence of the line.
      if (reason.ends_with('.')) reason.pop_back();
      m += std::string(m_attempts[i].name) + ": " + reason;
    }
    if (IsWaylandSession()) {
      m += ". XTest is not tried: in a Wayland session it reaches X11 applications only";
    }
    return m;
  }

 private:
  template <typename F>
  std::unique_ptr<InputSink> Try(const char* name, F open) {
    std::string error;
    std::unique_ptr<InputSink> sink = open(error);
    m_attempts.push_back({name, sink ? "" : error});
    return sink;
  }

  template <typename Sink>
  std::unique_ptr<InputSink> TryWayland(const char* name,
                                        std::unique_ptr<Sink> (*open)(WaylandConnection&, std::string&)) {
    return Try(name, [this, open](std::string& error) -> std::unique_ptr<InputSink> {
      // Each route has a connection of its own: a refused one may be closed.
      std::unique_ptr<WaylandConnection> wayland = WaylandConnection::Open(error);
      if (!wayland) return nullptr;
      auto sink = open(*wayland, error);
      if (!sink) return nullptr;
      return std::make_unique<WaylandSink>(std::move(wayland), std::move(sink));
    });
  }

  // With the session's own connection, when there is one, for its layout.
  static std::unique_ptr<InputSink> OpenMutter(std::string& error) {
    std::unique_ptr<MutterSink> sink = MutterSink::Open(error);
    if (!sink) return nullptr;
    std::string ignored;
    std::unique_ptr<WaylandConnection> wayland = WaylandConnection::Open(ignored);
    if (!wayland) return sink;
    sink->CheckKeysIn(*wayland);
    return std::make_unique<WaylandSink>(std::move(wayland), std::move(sink));
  }

  // Asked for by name in a Wayland session, it still types, into the X11
  // applications there; auto never takes it there.
  std::unique_ptr<InputSink> OpenXTest(std::string& error) { return XTestSink::Open(nullptr, error); }

  // Key codes are positional: the layout is the compositor's when it tells,
  // else the one asked for, else the system's.
  std::unique_ptr<InputSink> OpenUinput(std::string& error) {
    std::unique_ptr<Keymap> keymap;
    std::string ignored;
    if (IsWaylandSession()) {
      if (auto wayland = WaylandConnection::Open(ignored)) {
        if (const Keymap* seat = wayland->SeatKeymap(ignored)) keymap = seat->Clone();
      }
    }
    if (!keymap) {
      std::string layout = m_options.keyboardLayout, variant = m_options.keyboardVariant;
      if (layout.empty()) SystemLayout("/etc/default/keyboard", layout, variant);
      keymap = Keymap::FromNames(layout, variant, error);
      if (!keymap) return nullptr;
    }
    return UinputSink::Open(std::move(keymap), error);
  }

  const Options& m_options;
  std::vector<Attempt> m_attempts;
};

}  // namespace

std::unique_ptr<InputSink> OpenPlatformSink(const Options& o, std::string& error,
                                            Options::Output* opened) {
  if (o.output == Options::Output::SendInput) {
    error = "--output sendinput is the Windows program's; on Linux use xtest or uinput";
    return nullptr;
  }
  Routes routes(o);
  std::unique_ptr<InputSink> sink = routes.Open(o.output, opened);
  if (!sink) error = routes.Failure();
  return sink;
}

int ListOutputs(const Options& o, std::ostream& out) {
  const bool wayland = IsWaylandSession();
  out << "session: " << (wayland ? "Wayland" : !Env("DISPLAY").empty() ? "X11" : "no desktop")
      << "\n";
  // auto takes the first that opens, in the session's order.
  const std::vector<Options::Output> order = Routes::AutoOrder();
  const char* chosen = nullptr;
  std::size_t chosenRank = order.size();
  for (const Options::Output output :
       {Options::Output::XTest, Options::Output::Wlroots, Options::Output::Kwin,
        Options::Output::Mutter, Options::Output::Uinput}) {
    Routes routes(o);
    const std::unique_ptr<InputSink> sink = routes.Open(output);
    const bool ok = sink != nullptr;
    const Attempt& a = routes.Attempts().back();
    const bool x11Only = ok && wayland && output == Options::Output::XTest;
    const std::string detail = ok ? sink->Detail() : "";
    out << a.name << std::string(8 - std::strlen(a.name), ' ')
        << (x11Only ? "X11 applications only, on Xwayland" : ok ? "yes" : "no: " + a.reason)
        << (detail.empty() ? "" : " (" + detail + ")") << "\n";
    const auto rank = static_cast<std::size_t>(std::find(order.begin(), order.end(), output) - order.begin());
    if (ok && rank < chosenRank) {
      chosen = a.name;
      chosenRank = rank;
    }
  }
  out << "print, text and none: always\n"
      << "auto: " << (chosen ? chosen : "nothing: it would fail with the reasons above") << "\n";
  return 0;
}

std::string DefaultSettingsPath() {
  const std::string config = Env("XDG_CONFIG_HOME");
  if (!config.empty()) return config + "/tavrel/settings";
  const std::string home = Env("HOME");
  return home.empty() ? "" : home + "/.config/tavrel/settings";
}

std::string DefaultLearnedPath() {
  const std::string data = Env("XDG_DATA_HOME");
  if (!data.empty()) return data + "/tavrel/learned-words";
  const std::string home = Env("HOME");
  return home.empty() ? "" : home + "/.local/share/tavrel/learned-words";
}

bool WaitReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  // A signal (Ctrl+C) ends the wait early, as a timeout does.
  return poll(&p, 1, timeoutMs) > 0;
}

}  // namespace tavrel
