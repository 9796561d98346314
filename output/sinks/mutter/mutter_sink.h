// Delivers records through GNOME's remote-desktop interface on the session
// bus: keysyms (mutter finds the keys and adds Shift itself), relative
// pointer motion and buttons. No screen cast is needed for these.
#pragma once

#include <memory>
#include <string>

#include "output/input_record.h"
#include "output/untyped_note.h"
#include "output/sinks/keymap/keymap.h"

struct sd_bus;

namespace tavrel {

class MutterSink : public InputSink {
 public:
  static constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";

  // Opens one session for the sink's life and warms it up: the first key of
  // a fresh session is lost otherwise. nullptr, and why, without one.
  static std::unique_ptr<MutterSink> Open(std::string& error);
  ~MutterSink() override;
  MutterSink(const MutterSink&) = delete;
  MutterSink& operator=(const MutterSink&) = delete;

  void Send(const InputRecord& record) override;

 private:
  MutterSink(sd_bus* bus, std::string session) : m_bus(bus), m_session(std::move(session)) {}
  void Notify(const char* method, const char* types, ...);

  sd_bus* m_bus;
  std::string m_session;
  KeysymStream m_stream;
  UntypedNote m_untyped{"mutter", "it has no keysym"};
};

}  // namespace tavrel
