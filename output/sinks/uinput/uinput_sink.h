// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Delivers records through one virtual keyboard-and-mouse device made with
// /dev/uinput: works under Wayland and on the console. Key codes are
// positional, so each character is looked up in the layout in use.
#pragma once

#include <linux/input.h>

#include <memory>
#include <string>
#include <vector>

#include "output/input_record.h"
#include "output/untyped_note.h"
#include "output/sinks/keymap/keymap.h"

namespace tavrel {

class UinputSink : public InputSink {
 public:
  static constexpr const char* kDevicePath = "/dev/uinput";
  static constexpr const char* kDeviceName = "Rondel Tavrel virtual keyboard and mouse";
  static constexpr const char* kUdevRule = "packaging/udev/60-tavrel-uinput.rules";
  static constexpr const char* kModulesLoad = "packaging/modules-load.d/tavrel-uinput.conf";

  // Creates the device, typing through `keymap` (the layout the desktop
  // decodes our keys with); on failure returns nullptr and says in `error`
  // what failed and how to fix it.
  static std::unique_ptr<UinputSink> Open(std::unique_ptr<Keymap> keymap, std::string& error,
                                          const char* path = kDevicePath);
  ~UinputSink() override;
  UinputSink(const UinputSink&) = delete;
  UinputSink& operator=(const UinputSink&) = delete;

  void Send(const InputRecord& record) override;
  std::string Failure() override { return m_failure; }

  // The events one record becomes, each key closed by SYN_REPORT; none for
  // a code that has no key, or a character the layout lacks.
  class Translator {
   public:
    explicit Translator(std::unique_ptr<Keymap> keymap) : m_keymap(std::move(keymap)) {}
    void Translate(const InputRecord& record, std::vector<input_event>& out);

   private:
    std::unique_ptr<Keymap> m_keymap;
    KeysymStream m_stream;
    UntypedNote m_untyped{"uinput", "the keyboard layout in use has no key for it"};
  };
  // What to tell the user when `path` cannot be opened with errno `err`.
  static std::string OpenError(int err, const char* path);

 private:
  UinputSink(int fd, std::unique_ptr<Keymap> keymap) : m_fd(fd), m_translator(std::move(keymap)) {}
  int m_fd;
  std::string m_failure;  // why the last write failed
  Translator m_translator;
  std::vector<input_event> m_events;
};

}  // namespace tavrel
