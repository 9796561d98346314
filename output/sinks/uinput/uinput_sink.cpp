// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/sinks/uinput/uinput_sink.h"

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>


namespace tavrel {
namespace {

input_event Event(unsigned short type, unsigned short code, int value) {
  input_event e{};
  e.type = type;
  e.code = code;
  e.value = value;
  return e;
}

}  // namespace

void UinputSink::Translator::Translate(const InputRecord& r, std::vector<input_event>& out) {
  out.clear();
  auto key = [&out](std::uint32_t code, bool down) {
    out.push_back(Event(EV_KEY, static_cast<unsigned short>(code), down ? 1 : 0));
    out.push_back(Event(EV_SYN, SYN_REPORT, 0));
  };
  if (r.type == InputRecord::Type::Keyboard) {
    const std::uint32_t keysym = m_stream.KeysymOf(r);
    const auto stroke = keysym ? m_keymap->Find(keysym) : std::nullopt;
    if (stroke && stroke->key <= KEY_MAX) {
      ForEachKeyEvent(*stroke, !r.keyUp, key);
    } else if (r.character != 0 && !r.keyUp) {
      m_untyped.Untyped(r.character);
    }
    return;
  }
  if (r.action == MouseAction::Move) {
    // The kernel drops zero relative events anyway.
    if (r.dx) out.push_back(Event(EV_REL, REL_X, r.dx));
    if (r.dy) out.push_back(Event(EV_REL, REL_Y, r.dy));
    if (out.empty()) return;
    out.push_back(Event(EV_SYN, SYN_REPORT, 0));
    return;
  }
  key(BTN_LEFT, r.action == MouseAction::LeftDown);
}

std::string UinputSink::OpenError(int err, const char* path) {
  std::string m = std::string("cannot open ") + path + ": " + std::strerror(err) + ". ";
  switch (err) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return m + "The uinput kernel module is not loaded: run 'sudo modprobe uinput', and to "
                 "load it at every boot copy " + kModulesLoad + " to /etc/modules-load.d/.";
    case EACCES:
    case EPERM:
      return m + "To let the logged-in user create input devices, copy " + kUdevRule +
             " to /etc/udev/rules.d/ and run 'sudo udevadm control --reload-rules && sudo "
             "udevadm trigger', then log in again.";
    default:
      return m + "Check that the uinput module is loaded and that " + path + " is writable.";
  }
}

std::unique_ptr<UinputSink> UinputSink::Open(std::unique_ptr<Keymap> keymap, std::string& error,
                                             const char* path) {
  const int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = OpenError(errno, path);
    return nullptr;
  }
  bool ok = ioctl(fd, UI_SET_EVBIT, EV_KEY) == 0 && ioctl(fd, UI_SET_EVBIT, EV_REL) == 0 &&
            ioctl(fd, UI_SET_EVBIT, EV_SYN) == 0 && ioctl(fd, UI_SET_RELBIT, REL_X) == 0 &&
            ioctl(fd, UI_SET_RELBIT, REL_Y) == 0 && ioctl(fd, UI_SET_KEYBIT, BTN_LEFT) == 0;
  // Every key of a keyboard: which ones a layout needs is its own affair.
  for (int key = KEY_ESC; key <= KEY_MICMUTE && ok; ++key) ok = ioctl(fd, UI_SET_KEYBIT, key) == 0;
  uinput_setup setup{};
  setup.id.bustype = BUS_VIRTUAL;
  setup.id.vendor = 0x1209;  // the open-source hardware vendor id, for virtual devices
  setup.id.product = 0x7A71;
  setup.id.version = 1;
  std::strncpy(setup.name, kDeviceName, UINPUT_MAX_NAME_SIZE - 1);
  ok = ok && ioctl(fd, UI_DEV_SETUP, &setup) == 0 && ioctl(fd, UI_DEV_CREATE) == 0;
  if (!ok) {
    error = std::string("cannot create the virtual input device on ") + path + ": " +
            std::strerror(errno) + ". The kernel may be too old for UI_DEV_SETUP (4.5 or later).";
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<UinputSink>(new UinputSink(fd, std::move(keymap)));
}

UinputSink::~UinputSink() {
  ioctl(m_fd, UI_DEV_DESTROY);
  close(m_fd);
}

void UinputSink::Send(const InputRecord& record) {
  m_translator.Translate(record, m_events);
  if (m_events.empty()) return;
  const std::size_t size = m_events.size() * sizeof(input_event);
  const ssize_t n = write(m_fd, m_events.data(), size);
  // The device takes whole events or fails; a full queue only loses this one.
  if (n < 0 && errno != EAGAIN && errno != EINTR) {
    m_failure = std::string("writing to the virtual input device failed: ") + std::strerror(errno);
  } else if (n >= 0 && static_cast<std::size_t>(n) != size) {
    m_failure = "the virtual input device took only part of the events";
  }
}

}  // namespace tavrel
