// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the focused field of any application is a password field, as the
// accessibility bus tells it: no word typed there may be learned. Without
// the bus (no at-spi), it never says so.
#pragma once

#include <QObject>
#include <QString>

class QDBusMessage;

namespace tavrel {

class SecretFieldWatch : public QObject {
  Q_OBJECT

 public:
  explicit SecretFieldWatch(QObject* parent = nullptr);
  ~SecretFieldWatch() override;
  // Whether the field that has the keyboard hides what is typed.
  bool Focused() const { return m_secret; }
  // Whether the bus could be listened to.
  bool Listening() const { return m_listening; }

 private slots:
  void OnStateChanged(const QDBusMessage& message);

 private:
  bool m_listening = false;
  bool m_secret = false;
  // The object that last took the focus, as "service path".
  QString m_focused;
};

}  // namespace tavrel
