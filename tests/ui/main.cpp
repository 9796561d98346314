// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests' own main: one application object for all of them, as
// the program has one.
#include <gtest/gtest.h>

#include "ui/entry_app.h"

int main(int argc, char** argv) {
  tavrel::CEntryApp app(argc, argv);
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
