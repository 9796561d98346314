// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a file so that a failure at any step leaves the old one whole.
#pragma once

#include <string>

namespace tavrel {

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path` only when it is complete. False, with the system's reason in
// `reason` and no temporary file left, when any step fails.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& reason);

}  // namespace tavrel
