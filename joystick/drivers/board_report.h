// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a measurement board's driver says when a read fails: once, why the
// board cannot be read at all or why the read failed, with the library's
// own words. Every later failure is still a failure, but says nothing.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace tavrel {

class BoardReport {
 public:
  explicit BoardReport(std::ostream& errors) : m_errors(errors) {}

  // 1, the status of a failed read.
  std::int16_t Failed(bool notOpen, const std::string& device, const std::string& openError,
                      const std::string& readError) {
    if (m_reported) return 1;
    m_reported = true;
    if (notOpen) {
      m_errors << "tavrel: no board can be read: " << openError << "\n";
    } else {
      m_errors << "tavrel: reading the board " << device << " failed: " << readError << "\n";
    }
    return 1;
  }

 private:
  std::ostream& m_errors;
  bool m_reported = false;
};

}  // namespace tavrel
