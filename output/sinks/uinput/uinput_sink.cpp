#include "output/sinks/uinput/uinput_sink.h"

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output/key_meaning.h"

namespace tavrel {
namespace {

// Letters in the order of the alphabet; their evdev codes follow the rows
// of the keyboard.
constexpr int kLetterKeys[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                 KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                 KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
constexpr int kDigitKeys[10] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4,
                                KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};

input_event Event(unsigned short type, unsigned short code, int value) {
  input_event e{};
  e.type = type;
  e.code = code;
  e.value = value;
  return e;
}

}  // namespace

int UinputSink::KeyFor(std::uint16_t code) {
  const KeyMeaning m = MeaningOf(code);
  if (m.kind == KeyMeaning::Kind::Shift) return KEY_LEFTSHIFT;
  if (m.kind != KeyMeaning::Kind::Char) return 0;
  if (m.ch >= 'a' && m.ch <= 'z') return kLetterKeys[m.ch - 'a'];
  if (m.ch >= '0' && m.ch <= '9') return kDigitKeys[m.ch - '0'];
  switch (m.ch) {
    case ' ': return KEY_SPACE;
    case '\b': return KEY_BACKSPACE;
    case '\t': return KEY_TAB;
    case '\r': return KEY_ENTER;
    case '.': return KEY_DOT;
    default: return 0;
  }
}

void UinputSink::Translate(const InputRecord& r, std::vector<input_event>& out) {
  out.clear();
  if (r.type == InputRecord::Type::Keyboard) {
    const int key = KeyFor(r.keyCode);
    if (key == 0) return;
    out.push_back(Event(EV_KEY, static_cast<unsigned short>(key), r.keyUp ? 0 : 1));
  } else if (r.action == MouseAction::Move) {
    // The kernel drops zero relative events anyway.
    if (r.dx) out.push_back(Event(EV_REL, REL_X, r.dx));
    if (r.dy) out.push_back(Event(EV_REL, REL_Y, r.dy));
    if (out.empty()) return;
  } else {
    out.push_back(Event(EV_KEY, BTN_LEFT, r.action == MouseAction::LeftDown ? 1 : 0));
  }
  out.push_back(Event(EV_SYN, SYN_REPORT, 0));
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

std::unique_ptr<UinputSink> UinputSink::Open(std::string& error, const char* path) {
  const int fd = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = OpenError(errno, path);
    return nullptr;
  }
  bool ok = ioctl(fd, UI_SET_EVBIT, EV_KEY) == 0 && ioctl(fd, UI_SET_EVBIT, EV_REL) == 0 &&
            ioctl(fd, UI_SET_EVBIT, EV_SYN) == 0 && ioctl(fd, UI_SET_RELBIT, REL_X) == 0 &&
            ioctl(fd, UI_SET_RELBIT, REL_Y) == 0 && ioctl(fd, UI_SET_KEYBIT, BTN_LEFT) == 0;
  for (std::uint32_t code = 0; code <= 0xFF && ok; ++code) {
    if (const int key = KeyFor(static_cast<std::uint16_t>(code))) ok = ioctl(fd, UI_SET_KEYBIT, key) == 0;
  }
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
  return std::unique_ptr<UinputSink>(new UinputSink(fd));
}

UinputSink::~UinputSink() {
  ioctl(m_fd, UI_DEV_DESTROY);
  close(m_fd);
}

void UinputSink::Send(const InputRecord& record) {
  Translate(record, m_events);
  if (m_events.empty()) return;
  // Nothing is read back: a refused write loses this record only.
  const ssize_t n = write(m_fd, m_events.data(), m_events.size() * sizeof(input_event));
  (void)n;
}

}  // namespace tavrel
