// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Icons 128 (the application) and 131 (the wait box), drawn by us and
// rendered from the program's resources at their image sizes.
#pragma once

#include <QIcon>

namespace tavrel {

QIcon AppIcon();   // 16, 32 and 48 pixels
QIcon WaitIcon();  // 16, 32, 64 and 96 pixels

}  // namespace tavrel
