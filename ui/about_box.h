// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrel {

// The About box: icon 128, the program's name and version, OK. Modal,
// centred over `owner`; returns when it closes.
void RunAboutBox(QWidget* owner);

}  // namespace tavrel
