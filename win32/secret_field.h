// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the keys would go where no word may be learned: a box of this
// program, or a password field of any application.
#pragma once

namespace tavrel {

// The focused window of the foreground thread: ours, or an edit control
// that hides what is typed.
bool KeysGoWhereNothingIsLearned();

}  // namespace tavrel
