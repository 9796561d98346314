// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A joystick's event device where the machine has none, for the evdev
// driver's tests: preloaded into the program (or linked into a test), it
// answers opens of the path in TAVREL_FAKE_EVDEV with the FIFO named by
// TAVREL_FAKE_EVDEV_FIFO, so that the test writes struct input_events into
// the FIFO and read() and poll() see them as the kernel's own; it answers
// the evdev ioctls libevdev asks, with a state kept from the events read.
// The device is plugged in while the FIFO exists; once the last writer has
// closed it, reads fail with ENODEV, as a device that is gone.
//
// TAVREL_FAKE_EVDEV_KIND: gamepad (the default), joystick, touchpad or
// keyboard. TAVREL_FAKE_EVDEV_RANGE: "MIN MAX" of both axes (0 255).
// TAVREL_FAKE_EVDEV_ERRNO: every open fails with that error number.
//
// udev's monitor is played too: its announcements are lines "ACTION
// DEVNODE" written into the FIFO TAVREL_FAKE_UDEV_FIFO (none: nothing is
// ever announced).
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <libudev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLongBits = 8 * sizeof(unsigned long);

// Bits laid out as the kernel hands them over: an array of longs.
template <std::size_t N>
struct Bits {
  unsigned long words[(N + kLongBits - 1) / kLongBits] = {};
  void Set(unsigned bit, bool on = true) {
    if (bit >= N) return;
    const unsigned long mask = 1UL << (bit % kLongBits);
    words[bit / kLongBits] = on ? words[bit / kLongBits] | mask : words[bit / kLongBits] & ~mask;
  }
  bool Has(unsigned bit) const { return bit < N && (words[bit / kLongBits] >> (bit % kLongBits)) & 1; }
};

struct Device {
  std::string name;
  Bits<KEY_CNT> keys;
  bool axes = true;
  input_absinfo abs[2] = {};  // X and Y
  Bits<KEY_CNT> held;         // the state
};

Device g_device;
// Kept open on the FIFO of the device played now, so that a new FIFO (a
// new device) cannot have the same inode.
int g_anchor = -1;

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// Up to 16 file descriptors open on the device at once; 0 is a free slot,
// else the descriptor plus one.
std::atomic<int> g_fds[16];

bool IsDevice(int fd) {
  if (fd < 0) return false;
  for (const auto& slot : g_fds) {
    if (slot.load() == fd + 1) return true;
  }
  return false;
}

void Remember(int fd) {
  for (auto& slot : g_fds) {
    int empty = 0;
    if (slot.compare_exchange_strong(empty, fd + 1)) return;
  }
}

void Forget(int fd) {
  for (auto& slot : g_fds) {
    int mine = fd + 1;
    if (slot.compare_exchange_strong(mine, 0)) return;
  }
}

void Configure() {
  Device d;
  const std::string kind = Env("TAVREL_FAKE_EVDEV_KIND") ? Env("TAVREL_FAKE_EVDEV_KIND") : "gamepad";
  std::vector<unsigned> keys;
  if (kind == "joystick") {
    keys = {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP};
  } else if (kind == "touchpad") {
    keys = {BTN_LEFT, BTN_TOUCH, BTN_TOOL_FINGER, BTN_TOOL_DOUBLETAP};
  } else if (kind == "keyboard") {
    keys = {KEY_ESC, KEY_A, KEY_B, KEY_ENTER};
    d.axes = false;
  } else {
    keys = {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_SELECT, BTN_START};
  }
  for (unsigned k : keys) d.keys.Set(k);
  d.name = "Fake " + std::string(1, static_cast<char>(kind[0] - 'a' + 'A')) + kind.substr(1);
  int min = 0, max = 255;
  if (const char* range = Env("TAVREL_FAKE_EVDEV_RANGE")) std::sscanf(range, "%d %d", &min, &max);
  for (input_absinfo& a : d.abs) {
    a.minimum = min;
    a.maximum = max;
    a.value = static_cast<int>((static_cast<long long>(min) + max) / 2);
  }
  g_device = d;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int Fail(int error) {
  errno = error;
  return -1;
}

// The device's answer to an open of its path.
int OpenDevice(int flags) {
  if (const char* e = Env("TAVREL_FAKE_EVDEV_ERRNO")) return Fail(std::atoi(e));
  const char* fifo = Env("TAVREL_FAKE_EVDEV_FIFO");
  if (!fifo) return Fail(ENOENT);
  using Open = int (*)(const char*, int, ...);
  static const Open next = Next<Open>("open");
  const int fd = next(fifo, flags & (O_NONBLOCK | O_CLOEXEC | O_ACCMODE));
  if (fd < 0) return -1;
  struct stat now {}, before {};
  fstat(fd, &now);
  if (g_anchor < 0 || fstat(g_anchor, &before) != 0 || before.st_ino != now.st_ino ||
      before.st_dev != now.st_dev) {
    Configure();
    using Close = int (*)(int);
    static const Close close = Next<Close>("close");
    if (g_anchor >= 0) close(g_anchor);
    g_anchor = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  }
  Remember(fd);
  return fd;
}

bool IsDevicePath(const char* path) {
  const char* device = Env("TAVREL_FAKE_EVDEV");
  return path && device && std::strcmp(path, device) == 0;
}

int CopyOut(void* arg, unsigned size, const void* from, std::size_t n) {
  const std::size_t len = n < size ? n : size;
  std::memcpy(arg, from, len);
  return static_cast<int>(len);
}

int DeviceIoctl(unsigned long request, void* arg) {
  const unsigned nr = _IOC_NR(request), size = _IOC_SIZE(request);
  if (_IOC_TYPE(request) != 'E') return Fail(ENOTTY);
  switch (request) {
    case EVIOCGVERSION: {
      const int version = EV_VERSION;
      return CopyOut(arg, size, &version, sizeof version) > 0 ? 0 : Fail(EINVAL);
    }
    case EVIOCGID: {
      const input_id id{BUS_USB, 0x7a7e, 0x0001, 0x0100};
      std::memcpy(arg, &id, sizeof id);
      return 0;
    }
    case EVIOCGRAB:
    case EVIOCSCLOCKID:
      return 0;
    default:
      break;
  }
  if (_IOC_DIR(request) != _IOC_READ) return Fail(EINVAL);
  const Bits<KEY_CNT> none;
  switch (nr) {
    case _IOC_NR(EVIOCGNAME(0)):
      return CopyOut(arg, size, g_device.name.c_str(), g_device.name.size() + 1);
    case _IOC_NR(EVIOCGPHYS(0)):
    case _IOC_NR(EVIOCGUNIQ(0)):
      return Fail(ENOENT);  // as for many a virtual device
    case _IOC_NR(EVIOCGPROP(0)):
    case _IOC_NR(EVIOCGLED(0)):
    case _IOC_NR(EVIOCGSND(0)):
    case _IOC_NR(EVIOCGSW(0)):
      return CopyOut(arg, size, none.words, sizeof none.words);
    case _IOC_NR(EVIOCGKEY(0)):
      return CopyOut(arg, size, g_device.held.words, sizeof g_device.held.words);
    default:
      break;
  }
  if (nr >= _IOC_NR(EVIOCGBIT(0, 0)) && nr < _IOC_NR(EVIOCGBIT(EV_CNT, 0))) {
    const unsigned type = nr - _IOC_NR(EVIOCGBIT(0, 0));
    Bits<KEY_CNT> bits;
    if (type == 0) {
      bits.Set(EV_SYN);
      bits.Set(EV_KEY);
      if (g_device.axes) bits.Set(EV_ABS);
    } else if (type == EV_KEY) {
      bits = g_device.keys;
    } else if (type == EV_ABS && g_device.axes) {
      bits.Set(ABS_X);
      bits.Set(ABS_Y);
    }
    return CopyOut(arg, size, bits.words, sizeof bits.words);
  }
  if (nr >= _IOC_NR(EVIOCGABS(0)) && nr < _IOC_NR(EVIOCGABS(ABS_CNT)) && size == sizeof(input_absinfo)) {
    const unsigned code = nr - _IOC_NR(EVIOCGABS(0));
    if (!g_device.axes || code > ABS_Y) return Fail(EINVAL);
    std::memcpy(arg, &g_device.abs[code], sizeof(input_absinfo));
    return 0;
  }
  std::fprintf(stderr, "fake evdev: ioctl 0x%lx is not played\n", request);
  return Fail(EINVAL);
}

// What the events read leave: the answer of the next EVIOCGKEY or EVIOCGABS.
void Track(const void* buf, std::size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(buf);
  for (std::size_t off = 0; off + sizeof(input_event) <= n; off += sizeof(input_event)) {
    input_event ev;
    std::memcpy(&ev, bytes + off, sizeof ev);
    if (ev.type == EV_KEY && g_device.keys.Has(ev.code)) g_device.held.Set(ev.code, ev.value != 0);
    if (ev.type == EV_ABS && g_device.axes && ev.code <= ABS_Y) g_device.abs[ev.code].value = ev.value;
  }
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int))
                                                                : 0;
}

}  // namespace

extern "C" {

#define TAVREL_FAKE_OPEN(name)                                           \
  int name(const char* path, int flags, ...) {                           \
    va_list args;                                                        \
    va_start(args, flags);                                               \
    const mode_t mode = ModeOf(flags, args);                             \
    va_end(args);                                                        \
    if (IsDevicePath(path)) return OpenDevice(flags);                    \
    using Open = int (*)(const char*, int, ...);                         \
    static const Open next = Next<Open>(#name);                          \
    return next(path, flags, mode);                                      \
  }
TAVREL_FAKE_OPEN(open)
TAVREL_FAKE_OPEN(open64)

#define TAVREL_FAKE_OPENAT(name)                                         \
  int name(int dir, const char* path, int flags, ...) {                  \
    va_list args;                                                        \
    va_start(args, flags);                                               \
    const mode_t mode = ModeOf(flags, args);                             \
    va_end(args);                                                        \
    if (IsDevicePath(path)) return OpenDevice(flags);                    \
    using Open = int (*)(int, const char*, int, ...);                    \
    static const Open next = Next<Open>(#name);                          \
    return next(dir, path, flags, mode);                                 \
  }
TAVREL_FAKE_OPENAT(openat)
TAVREL_FAKE_OPENAT(openat64)

#define TAVREL_FAKE_OPEN_2(name)                                         \
  int name(const char* path, int flags) {                                \
    if (IsDevicePath(path)) return OpenDevice(flags);                    \
    using Open = int (*)(const char*, int);                              \
    static const Open next = Next<Open>(#name);                          \
    return next(path, flags);                                            \
  }
TAVREL_FAKE_OPEN_2(__open_2)
TAVREL_FAKE_OPEN_2(__open64_2)

int close(int fd) {
  using Close = int (*)(int);
  static const Close next = Next<Close>("close");
  if (IsDevice(fd)) Forget(fd);
  return next(fd);
}

ssize_t read(int fd, void* buf, size_t count) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const Read next = Next<Read>("read");
  if (!IsDevice(fd)) return next(fd, buf, count);
  const ssize_t n = next(fd, buf, count);
  // Nobody can write any more: the device is gone.
  if (n == 0 && count > 0) return Fail(ENODEV);
  if (n > 0) Track(buf, static_cast<std::size_t>(n));
  return n;
}

int ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (IsDevice(fd)) return DeviceIoctl(request, arg);
  using Ioctl = int (*)(int, unsigned long, ...);
  static const Ioctl next = Next<Ioctl>("ioctl");
  return next(fd, request, arg);
}

}  // extern "C"

struct udev_monitor {
  int fd = -1;
  int writeEnd = -1;  // without a FIFO: a pipe nobody writes into
};

struct udev_device {
  std::string action;
  std::string devnode;
};

extern "C" {

struct udev_monitor* udev_monitor_new_from_netlink(struct udev*, const char*) {
  auto* m = new udev_monitor;
  if (const char* fifo = Env("TAVREL_FAKE_UDEV_FIFO")) {
    m->fd = open(fifo, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } else {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
      m->fd = ends[0];
      m->writeEnd = ends[1];
    }
  }
  if (m->fd < 0) {
    delete m;
    return nullptr;
  }
  return m;
}

int udev_monitor_filter_add_match_subsystem_devtype(struct udev_monitor*, const char*, const char*) {
  return 0;
}

int udev_monitor_enable_receiving(struct udev_monitor*) { return 0; }

int udev_monitor_get_fd(struct udev_monitor* m) { return m ? m->fd : -1; }

struct udev_monitor* udev_monitor_unref(struct udev_monitor* m) {
  if (m) {
    close(m->fd);
    if (m->writeEnd >= 0) close(m->writeEnd);
    delete m;
  }
  return nullptr;
}

// One line a device; lines are written whole, so none arrives in part.
struct udev_device* udev_monitor_receive_device(struct udev_monitor* m) {
  std::string line;
  char c = 0;
  while (read(m->fd, &c, 1) == 1 && c != '\n') line += c;
  if (line.empty()) {
    errno = EAGAIN;
    return nullptr;
  }
  const std::size_t space = line.find(' ');
  auto* d = new udev_device;
  d->action = line.substr(0, space);
  if (space != std::string::npos) d->devnode = line.substr(space + 1);
  return d;
}

const char* udev_device_get_action(struct udev_device* d) { return d->action.c_str(); }

const char* udev_device_get_devnode(struct udev_device* d) {
  return d->devnode.empty() ? nullptr : d->devnode.c_str();
}

struct udev_device* udev_device_unref(struct udev_device* d) {
  delete d;
  return nullptr;
}

}  // extern "C"
