// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a game controller's stick and buttons stand in for the analog
// joystick's three channels, the same for every joystick driver: each axis
// over the nominal range around the rest position, and the switch at 5 V
// while any button is held.
#pragma once

#include <cstdint>

namespace tavrel {

inline constexpr double kButtonVolts = 5.0;

// An axis value from -32768 to 32767; y grows downward, as it does on
// every controller.
constexpr double AxisToVoltsX(std::int16_t a) { return 2.96 + 1.76 * a / 32768.0; }
constexpr double AxisToVoltsY(std::int16_t a) { return 2.79 - 1.76 * a / 32768.0; }
constexpr double SwitchVolts(bool anyButtonHeld) { return anyButtonHeld ? kButtonVolts : 0.0; }

}  // namespace tavrel
