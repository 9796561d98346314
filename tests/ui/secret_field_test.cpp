// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The password-field rule of learning, through a real accessibility bus:
// a field that hides what is typed says so when it takes the keyboard, and
// a plain one does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/secret_field.h"

namespace tavrel {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(SecretFieldWatch, AFieldThatHidesWhatIsTypedSaysSoWhenItTakesTheKeyboard) {
  SecretFieldWatch watch;
  ASSERT_TRUE(watch.Listening()) << "no accessibility bus";
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* plain = new QLineEdit(&window);
  auto* password = new QLineEdit(&window);
  password->setEchoMode(QLineEdit::Password);
  layout->addWidget(plain);
  layout->addWidget(password);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; }));
  for (int round = 0; round < 2; ++round) {
    password->setFocus();
    EXPECT_TRUE(WaitFor([&] { return watch.Focused(); })) << "the password field, round " << round;
    plain->setFocus();
    EXPECT_TRUE(WaitFor([&] { return !watch.Focused(); })) << "the plain field, round " << round;
  }
}

}  // namespace
}  // namespace tavrel

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
