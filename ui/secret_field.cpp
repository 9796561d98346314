// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/secret_field.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace tavrel {
namespace {

constexpr const char* kConnection = "tavrel-a11y";
// AT-SPI's role of a text field whose text is hidden.
constexpr unsigned kRolePasswordText = 40;

}  // namespace

SecretFieldWatch::SecretFieldWatch(QObject* parent) : QObject(parent) {
  // A bus that does not answer soon is taken as none.
  const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
      QDBus::Block, 1000);
  if (!address.isValid() || address.value().isEmpty()) return;
  QDBusConnection a11y = QDBusConnection::connectToBus(address.value(), kConnection);
  if (!a11y.isConnected()) return;
  // Applications send focus events only while someone has asked for them.
  QDBusMessage listen = QDBusMessage::createMethodCall(
      "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent");
  listen << QString("object:state-changed:focused");
  a11y.send(listen);
  m_listening = a11y.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", this,
                             SLOT(OnStateChanged(QDBusMessage)));
}

SecretFieldWatch::~SecretFieldWatch() {
  if (m_listening) QDBusConnection::disconnectFromBus(kConnection);
}

void SecretFieldWatch::OnStateChanged(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  if (args.size() < 2 || args[0].toString() != "focused") return;
  const QString object = message.service() + ' ' + message.path();
  if (args[1].toInt() == 0) {
    if (object == m_focused) m_secret = false;
    return;
  }
  m_focused = object;
  m_secret = false;
  const QDBusMessage role = QDBusMessage::createMethodCall(message.service(), message.path(),
                                                           "org.a11y.atspi.Accessible", "GetRole");
  auto* asked = new QDBusPendingCallWatcher(QDBusConnection(kConnection).asyncCall(role), this);
  connect(asked, &QDBusPendingCallWatcher::finished, this, [this, object](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<unsigned> reply = *w;
    // Only for the object that has the focus still.
    if (object == m_focused && reply.isValid()) m_secret = reply.value() == kRolePasswordText;
    w->deleteLater();
  });
}

}  // namespace tavrel
