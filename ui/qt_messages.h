// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrel {

// Before a Qt application is made: a machine without a login session has no
// XDG_RUNTIME_DIR, and Qt's fallback then is sound, so its warning about it
// only alarms the person reading the terminal. Every other message stays.
void QuietMissingRuntimeDirWarning();

}  // namespace tavrel
