// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Progress across practice sessions as an SVG plot: words per minute (each
// phrase, and the session's mean) above, the error rates below.
#pragma once

#include <string>
#include <vector>

#include "learning/practice.h"

namespace tavrel {

std::string ProgressSvg(const std::vector<SavedSession>& sessions);

}  // namespace tavrel
