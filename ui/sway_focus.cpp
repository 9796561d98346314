// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sway_focus.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

namespace tavrel {
namespace {

// sway speaks i3's IPC: a magic string, the payload's length and its type,
// both in the machine's byte order, then the payload.
constexpr char kMagic[] = "i3-ipc";
// Without the terminating zero, which is not sent: 6 bytes, so a header is 6 + 4 + 4 = 14.
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
constexpr std::size_t kHeaderSize = kMagicSize + 8;
constexpr std::uint32_t kRunCommand = 0, kSubscribe = 2, kGetTree = 4;
// The top bit marks an event, so that it cannot be mistaken for the reply to a request.
constexpr std::uint32_t kWindowEvent = 0x80000003;

// The focused container of a tree into `found`; false for none.
bool Focused(const QJsonObject& node, QJsonObject& found) {
  if (node.value("focused").toBool()) {
    found = node;
    return true;
  }
  // sway lists floating windows apart from tiled ones; with "nodes" alone, a focused floating
  // window would not be found.
  for (const char* kind : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node.value(kind).toArray()) {
      if (Focused(child.toObject(), found)) return true;
    }
  }
  return false;
}

// A container without a pid reads as 0, which is never our own process.
bool IsOurs(const QJsonObject& container) {
  return container.value("pid").toInteger() == QCoreApplication::applicationPid();
}

}  // namespace

SwayFocus* SwayFocus::s_instance = nullptr;

// Each early return leaves m_fd at -1 and s_instance unset, so Send does nothing and Instance()
// does not offer this object.
SwayFocus::SwayFocus(const std::string& path) {
  sockaddr_un address{};
  // A path as long as sun_path is refused too, since the terminating zero, left by the zeroed
  // address, needs a byte.
  if (path.empty() || path.size() >= sizeof address.sun_path) return;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_fd < 0) return;
  if (connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(m_fd);
    m_fd = -1;
    return;
  }
  m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
  QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Read(); });
  // Who has the keyboard before our first window shows.
  Send(kGetTree, {});
  Send(kSubscribe, R"(["window"])");
  s_instance = this;
}

SwayFocus::~SwayFocus() {
  if (s_instance == this) s_instance = nullptr;
  // The notifier goes before the descriptor is closed, so that it never watches a closed or reused
  // number.
  m_notifier.reset();
  if (m_fd >= 0) close(m_fd);
}

void SwayFocus::Send(std::uint32_t type, const QByteArray& payload) {
  if (m_fd < 0) return;
  QByteArray message(kMagic, kMagicSize);
  const auto size = static_cast<std::uint32_t>(payload.size());
  message.append(reinterpret_cast<const char*>(&size), 4);
  message.append(reinterpret_cast<const char*>(&type), 4);
  // For the payload ["window"], 10 bytes long, the whole message is 14 + 10 = 24 bytes.
  message.append(payload);
  // A few bytes on a local socket: written whole, or the connection is gone.
  const ssize_t n = write(m_fd, message.constData(), static_cast<std::size_t>(message.size()));
  (void)n;
}

void SwayFocus::Read() {
  char chunk[4096];
  const ssize_t n = read(m_fd, chunk, sizeof chunk);
  if (n <= 0) {
    // sway went away: nothing more to keep.
    m_notifier->setEnabled(false);
    return;
  }
  // A stream keeps no message borders: one read may bring part of a message or several. The rest
  // waits in m_buffer for the next read.
  m_buffer.append(chunk, n);
  while (m_buffer.size() >= static_cast<qsizetype>(kHeaderSize)) {
    std::uint32_t size = 0, type = 0;
    std::memcpy(&size, m_buffer.constData() + kMagicSize, 4);
    std::memcpy(&type, m_buffer.constData() + kMagicSize + 4, 4);
    // With a 10-byte payload and only 20 bytes here, 24 are needed, so nothing is taken yet.
    if (m_buffer.size() < static_cast<qsizetype>(kHeaderSize + size)) return;
    Handle(type, m_buffer.mid(kHeaderSize, size));
    m_buffer.remove(0, static_cast<qsizetype>(kHeaderSize + size));
  }
}

void SwayFocus::Handle(std::uint32_t type, const QByteArray& payload) {
  const QJsonObject object = QJsonDocument::fromJson(payload).object();
  if (type == kGetTree) {
    QJsonObject focused;
    // If the focus is already ours, m_userWindow stays 0 until another window's focus event names
    // one.
    if (Focused(object, focused) && !IsOurs(focused)) {
      m_userWindow = focused.value("id").toInteger();
    }
    return;
  }
  if (type != kWindowEvent) return;
  const QString change = object.value("change").toString();
  const QJsonObject container = object.value("container").toObject();
  const std::int64_t id = container.value("id").toInteger();
  // A closed container is forgotten, so GiveBack does not ask for one that is gone.
  if (change == "close" && id == m_userWindow) m_userWindow = 0;
  if (change != "focus") return;
  // Kept up to date even while suspended, because Resume decides by it.
  m_oursFocused = IsOurs(container);
  if (!m_oursFocused) {
    m_userWindow = id;
  } else if (!m_suspended) {
    GiveBack();
  }
}

// Suspensions nest: with two open, the first Resume leaves 1 and does nothing, the second reaches
// 0 and may give the focus back. The count stops at 0, as a negative one would read as suspended.
void SwayFocus::Resume() {
  if (m_suspended > 0) --m_suspended;
  if (!m_suspended && m_oursFocused) GiveBack();
}

void SwayFocus::GiveBack() {
  // The focus event that follows names a window that is not ours, so the exchange ends there.
  if (m_userWindow) Send(kRunCommand, QByteArray("[con_id=") + QByteArray::number(m_userWindow) + "] focus");
}

}  // namespace tavrel
