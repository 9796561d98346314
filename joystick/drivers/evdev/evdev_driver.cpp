// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joystick/drivers/evdev/evdev_driver.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "joystick/stick_volts.h"

namespace tavrel {

namespace {

// Linux event devices are turned into the three voltages of an analog joystick: X, Y and a switch
// that any held button closes. Open picks the device, Take stores its ranges and buttons, and
// TakeVolts converts the current state into m_volts. Reading channel 0 drains the waiting events
// and renews m_volts, while channels 1 and 2 only look at it, so a tick has to start with channel
// 0. When a read fails, the device is closed, the voltages go to rest and the statuses stay
// failures until Reopen succeeds.
constexpr int kEventDevices = 64;

// Follows a colon in both messages that use it and brings its own full stop, so nothing is added
// after it.
const char kAccessHelp[] =
    "the desktop gives it for a joystick to whoever is logged in at the seat; otherwise add "
    "yourself to the 'input' group (sudo usermod -aG input $USER, then log in again).";

std::string EventPath(int n) { return "/dev/input/event" + std::to_string(n); }

}  // namespace

// Closed when it goes.
struct EvdevDevice {
  int fd = -1;
  // Stays null unless libevdev accepted the device; Ok() rests on this.
  libevdev* dev = nullptr;
  int openErrno = 0;    // open() failed
  int evdevErrno = 0;   // it opened, but libevdev refused it

  explicit EvdevDevice(const std::string& path) {
    // Non-blocking, so that Drain gets -EAGAIN when no event is waiting instead of hanging in the
    // read.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      // Saved at once, since later calls may overwrite errno.
      openErrno = errno;
      return;
    }
    const int rc = libevdev_new_from_fd(fd, &dev);
    if (rc < 0) {
      // libevdev returns a negated errno; the sign is turned back so that strerror can name it.
      evdevErrno = -rc;
      dev = nullptr;
    }
  }
  // libevdev_free leaves the descriptor open, so it is closed separately, after the libevdev
  // object that uses it is gone.
  ~EvdevDevice() {
    if (dev) libevdev_free(dev);
    if (fd >= 0) ::close(fd);
  }
  EvdevDevice(const EvdevDevice&) = delete;
  EvdevDevice& operator=(const EvdevDevice&) = delete;
  bool Ok() const { return dev != nullptr; }
};

namespace {

// Looks at `count` codes from `first` on, the end excluded: BTN_JOYSTICK with 16 covers 0x120 to
// 0x12f.
bool HasKeyIn(const libevdev* d, unsigned first, unsigned count) {
  for (unsigned code = first; code < first + count; ++code) {
    if (libevdev_has_event_code(d, EV_KEY, code)) return true;
  }
  return false;
}

bool HasAxes(const libevdev* d) {
  return libevdev_has_event_code(d, EV_ABS, ABS_X) && libevdev_has_event_code(d, EV_ABS, ABS_Y);
}

// Touchpads and tablets have X and Y too, and sometimes buttons in the
// joystick ranges.
bool IsJoystick(const libevdev* d) {
  return HasAxes(d) && (HasKeyIn(d, BTN_JOYSTICK, 16) || HasKeyIn(d, BTN_GAMEPAD, 16)) &&
         !libevdev_has_event_code(d, EV_KEY, BTN_TOUCH) &&
         !libevdev_has_event_code(d, EV_KEY, BTN_TOOL_PEN) &&
         !libevdev_has_event_code(d, EV_KEY, BTN_TOOL_FINGER);
}

// The device's own range onto -32768..32767, the middle onto 0, rounded
// down; 64 bits hold any int range times 65535.
std::int16_t ToAxis(int value, int min, int max) {
  // Without a real range there is no middle to measure from, and equal limits would make the
  // divisor below zero.
  if (max <= min) return 0;
  const std::int64_t v = std::clamp<std::int64_t>(value, min, max);
  // Twice the distance from the middle, which avoids halves. For a range of 0 to 255, the value
  // 128 gives 1 * 65535 / 510, so 128, and 255 gives 32767.
  const std::int64_t num = (2 * v - min - max) * 65535;
  const std::int64_t den = 2 * (std::int64_t{max} - min);
  std::int64_t a = num / den;
  // Division cuts toward zero, so negative results with a remainder go one lower. In the range 0
  // to 255, the value 0 gives -32767.5, cut to -32767 and lowered to -32768.
  if (num % den != 0 && num < 0) --a;
  return static_cast<std::int16_t>(a);
}

}  // namespace

// Opens the event devices one at a time and closes each before the next. A device that cannot be
// opened is left out without a word, so a joystick the user may not read is not listed.
std::vector<EvdevJoystick> EvdevJoysticks() {
  std::vector<EvdevJoystick> found;
  for (int i = 0; i < kEventDevices; ++i) {
    const std::string path = EventPath(i);
    const EvdevDevice d(path);
    if (d.Ok() && IsJoystick(d.dev)) found.push_back({path, libevdev_get_name(d.dev)});
  }
  return found;
}

EvdevJoystickDriver::EvdevJoystickDriver(std::string path, std::ostream& errors)
    : m_path(std::move(path)), m_errors(errors) {
  // A successful Open has already set the voltages through Take; after a failed one they still
  // have to be put at rest.
  if (!Open()) TakeVolts();
}

EvdevJoystickDriver::~EvdevJoystickDriver() { Close(); }

// Expects a device that is open and has both axes, as Open has checked. Replaces whatever was held
// before, including its ranges and buttons.
void EvdevJoystickDriver::Take(const std::string& path, std::unique_ptr<EvdevDevice> device) {
  m_device = std::move(device);
  libevdev* const dev = m_device->dev;
  m_openPath = path;
  const char* name = libevdev_get_name(dev);
  m_name = name && *name ? name : path;
  m_minX = libevdev_get_abs_minimum(dev, ABS_X);
  m_maxX = libevdev_get_abs_maximum(dev, ABS_X);
  m_minY = libevdev_get_abs_minimum(dev, ABS_Y);
  m_maxY = libevdev_get_abs_maximum(dev, ABS_Y);
  m_keys.clear();
  // Collected once, so that TakeVolts asks only for the buttons this device has and not for every
  // possible code.
  for (unsigned code = 0; code <= KEY_MAX; ++code) {
    if (libevdev_has_event_code(dev, EV_KEY, code)) m_keys.push_back(code);
  }
  m_openError.clear();
  // libevdev knows the device's state from the moment it is opened, so a stick already held over
  // counts before its first event.
  TakeVolts();
}

void EvdevJoystickDriver::TakeVolts() {
  // Even a lost device yields the rest position, so the tick that sees
  // the failure types nothing odd.
  if (!m_device) {
    m_volts = {AxisToVoltsX(0), AxisToVoltsY(0), SwitchVolts(false)};
    return;
  }
  libevdev* const dev = m_device->dev;
  bool held = false;
  // One held button closes the switch, so the search stops at the first.
  for (std::size_t i = 0; i < m_keys.size() && !held; ++i) {
    held = libevdev_get_event_value(dev, EV_KEY, m_keys[i]) != 0;
  }
  m_volts = {AxisToVoltsX(ToAxis(libevdev_get_event_value(dev, EV_ABS, ABS_X), m_minX, m_maxX)),
             AxisToVoltsY(ToAxis(libevdev_get_event_value(dev, EV_ABS, ABS_Y), m_minY, m_maxY)),
             SwitchVolts(held)};
}

// With a path, only that device is tried; without one, the event devices are searched in order of
// their numbers. On failure m_openError says why, and m_device is left as it was.
bool EvdevJoystickDriver::Open() {
  if (!m_path.empty()) {
    auto device = std::make_unique<EvdevDevice>(m_path);
    const EvdevDevice& d = *device;
    // A named device needs only the two axes. The search below also asks IsJoystick, so a device
    // without joystick buttons can be used by naming it.
    if (d.Ok() && HasAxes(d.dev)) {
      Take(m_path, std::move(device));
      return true;
    }
    if (d.openErrno == ENOENT || d.openErrno == ENODEV || d.openErrno == ENXIO) {
      m_openError = "no joystick found at " + m_path + " (" + std::strerror(d.openErrno) +
                    "). Check that the joystick is plugged in; tavrel --list-joysticks shows the "
                    "event device of each joystick there is.";
    } else if (d.openErrno == EACCES || d.openErrno == EPERM) {
      m_openError = "the joystick at " + m_path + " cannot be read: " + std::strerror(d.openErrno) +
                    ". You need read access to it: " + kAccessHelp;
    } else if (d.openErrno != 0) {
      m_openError =
          "the joystick at " + m_path + " cannot be opened: " + std::strerror(d.openErrno) + ".";
    } else if (d.evdevErrno != 0) {
      m_openError = m_path + " is no event device (" + std::strerror(d.evdevErrno) +
                    "): give a joystick's, such as /dev/input/event5.";
    } else {
      // Reached only when the device opened and libevdev accepted it but an axis is missing, so
      // d.dev is not null here.
      m_openError = m_path + " ('" + libevdev_get_name(d.dev) +
                    "') is no joystick: it has no X and Y axes. tavrel --list-joysticks shows the "
                    "event device of each joystick there is.";
    }
    return false;
  }

  int existing = 0, refused = 0, refusedErrno = 0;
  std::string firstRefused;
  for (int i = 0; i < kEventDevices; ++i) {
    const std::string path = EventPath(i);
    auto device = std::make_unique<EvdevDevice>(path);
    const EvdevDevice& d = *device;
    // Numbers can have gaps, so a missing one does not end the search. Any other error means the
    // device exists but was refused.
    if (d.openErrno == ENOENT) continue;
    ++existing;
    if (d.openErrno != 0) {
      // Only the first refusal keeps its path and error, and the rest are counted: four of them
      // read as "/dev/input/event0 and 3 more" if event0 was the first.
      if (refused++ == 0) {
        firstRefused = path;
        refusedErrno = d.openErrno;
      }
      continue;
    }
    if (d.Ok() && IsJoystick(d.dev)) {
      Take(path, std::move(device));
      return true;
    }
  }
  m_openError = "no joystick found: ";
  if (existing == 0) {
    m_openError += "there is no event device in /dev/input. Check that the joystick is plugged in.";
  } else if (refused == 0) {
    m_openError += "none of the " + std::to_string(existing) +
                   " event devices in /dev/input is a joystick (X and Y axes and a joystick or "
                   "gamepad button). Check that the joystick is plugged in.";
  } else {
    // Most often a keyboard's or a mouse's, which are not ours to read.
    if (refused > 1) firstRefused += " and " + std::to_string(refused - 1) + " more";
    m_openError += "no event device in /dev/input that can be opened is a joystick, and " +
                   firstRefused + " cannot be opened (" + std::strerror(refusedErrno) +
                   "). Check that the joystick is plugged in";
    // The advice on access is given only for permission errors, as it would not help with others.
    if (refusedErrno == EACCES || refusedErrno == EPERM) {
      m_openError += std::string("; if it is, you need read access to its event device: ") +
                     kAccessHelp;
    } else {
      m_openError += ".";
    }
  }
  return false;
}

// The device has to go first: TakeVolts gives the rest position only once m_device is null.
void EvdevJoystickDriver::Close() {
  m_device.reset();
  TakeVolts();
}

// A failed attempt leaves m_reported set, so trying again and again does not repeat the message.
// Success clears it, and the next loss is reported anew.
bool EvdevJoystickDriver::Reopen() {
  if (!m_device && !Open()) return false;
  m_readErrno = 0;
  m_reported = false;
  return true;
}

std::int16_t EvdevJoystickDriver::Status() const {
  if (m_device) return 0;
  // Without a device and without a read error, no joystick was opened in the first place.
  if (m_readErrno == 0) return kStatusNoJoystick;
  return m_readErrno == ENODEV ? kStatusDisconnected : kStatusReadFailed;
}

// Takes in all waiting events and renews the voltages once at the end. Needs an open device; on a
// read error it closes it and returns the failure.
std::int16_t EvdevJoystickDriver::Drain() {
  input_event ev;
  unsigned flag = LIBEVDEV_READ_FLAG_NORMAL;
  bool news = false;
  for (;;) {
    const int rc = libevdev_next_event(m_device->dev, flag, &ev);
    if (rc == LIBEVDEV_READ_STATUS_SUCCESS) {
      news = true;
      continue;
    }
    if (rc == LIBEVDEV_READ_STATUS_SYNC) {
      // Events were lost: libevdev asks the device for its state and
      // hands over what changed.
      news = true;
      flag = LIBEVDEV_READ_FLAG_SYNC;
      continue;
    }
    // In normal mode this means that nothing is waiting. In sync mode it only ends the catching
    // up, and events may have come in since, so reading goes on in normal mode.
    if (rc == -EAGAIN) {
      if (flag == LIBEVDEV_READ_FLAG_NORMAL) break;
      flag = LIBEVDEV_READ_FLAG_NORMAL;
      continue;
    }
    // Set before Status is asked, which tells an unplugged joystick from other failures by this
    // number.
    m_readErrno = -rc;
    Close();
    return Status();
  }
  // A tick without news, as every tick at rest, reads what the last one did.
  if (news) TakeVolts();
  return 0;
}

std::int16_t EvdevJoystickDriver::ReadVolts(std::uint16_t, std::int16_t channel, std::uint16_t,
                                            double& volts) {
  if (channel < 0 || channel > 2) return kStatusNoSuchChannel;
  // If draining loses the device, channels 1 and 2 of the same tick get the same failure from
  // Status, along with rest voltages.
  const std::int16_t status = channel == 0 && m_device ? Drain() : Status();
  volts = m_volts[static_cast<std::size_t>(channel)];
  return status;
}

std::int16_t EvdevJoystickDriver::ReportStatus(std::int16_t status, const char* function,
                                               std::uint16_t) {
  if (status == 0) return 0;
  if (m_reported) return 1;
  m_reported = true;
  m_errors << "tavrel: ";
  // Either ending completes the sentence and the line, so the messages that use it add no line
  // break.
  const char* again = m_reconnecting ? ": the program goes on as soon as it is back.\n"
                                     : " and restart.\n";
  switch (status) {
    case kStatusNoJoystick:
      m_errors << m_openError << "\n";
      break;
    case kStatusDisconnected:
      m_errors << "joystick '" << m_name << "' (" << m_openPath
               << ") was disconnected; plug it in again" << again;
      break;
    case kStatusReadFailed:
      m_errors << "reading joystick '" << m_name << "' (" << m_openPath
               << ") failed: " << std::strerror(m_readErrno) << "; plug it in again" << again;
      break;
    default:
      m_errors << function << " failed with status " << status << "\n";
      break;
  }
  return 1;
}

DriverChange EvdevJoystickDriver::NextChange() {
  // Without a device there is no descriptor to wait on, so the default, reading every tick,
  // applies.
  if (!m_device) return {};
  // Drain has emptied the queue by then, so waiting on the descriptor leaves no event behind. A
  // reopened device may have another descriptor, so the answer must not be kept.
  return {DriverChange::Kind::Event, m_device->fd};
}

}  // namespace tavrel
