// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of ours as View has it, not only the square: its text grown
// by the View size, and high contrast's colours. The main window sets the
// look; each window or box is dressed in it before it shows.
#pragma once

#include <cstdint>

class QWidget;

namespace tavrel {

void SetLook(std::int32_t sizePercent, bool highContrast);
std::int32_t LookPercent();
bool LookHighContrast();

// Its font (and every child's) at the look's size, from the size it had
// at 100 %; high contrast's palette, or the ordinary one.
void Dress(QWidget& window);
// The same for a box laid out by hand: its fixed size and every child's
// place grow too. Once, before it first shows.
void DressFixed(QWidget& box);

}  // namespace tavrel
