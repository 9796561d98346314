// Delivers records through one virtual keyboard-and-mouse device made with
// /dev/uinput: works under Wayland and on the console. Key codes are
// positional, so the characters are those of a US layout.
#pragma once

#include <linux/input.h>

#include <memory>
#include <string>
#include <vector>

#include "output/input_record.h"

namespace tavrel {

class UinputSink : public InputSink {
 public:
  static constexpr const char* kDevicePath = "/dev/uinput";
  static constexpr const char* kDeviceName = "Rondel Tavrel virtual keyboard and mouse";
  static constexpr const char* kUdevRule = "packaging/udev/60-tavrel-uinput.rules";
  static constexpr const char* kModulesLoad = "packaging/modules-load.d/tavrel-uinput.conf";

  // Creates the device; on failure returns nullptr and says in `error`
  // what failed and how to fix it.
  static std::unique_ptr<UinputSink> Open(std::string& error, const char* path = kDevicePath);
  ~UinputSink() override;
  UinputSink(const UinputSink&) = delete;
  UinputSink& operator=(const UinputSink&) = delete;

  void Send(const InputRecord& record) override;

  // The events one record becomes, each group closed by SYN_REPORT; none
  // for a code that has no key.
  static void Translate(const InputRecord& record, std::vector<input_event>& out);
  // The evdev key code of a virtual-key code, 0 for none.
  static int KeyFor(std::uint16_t code);
  // What to tell the user when `path` cannot be opened with errno `err`.
  static std::string OpenError(int err, const char* path);

 private:
  explicit UinputSink(int fd) : m_fd(fd) {}
  int m_fd;
  std::vector<input_event> m_events;
};

}  // namespace tavrel
