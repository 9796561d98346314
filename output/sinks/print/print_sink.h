// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

#include "output/input_record.h"

namespace tavrel {

// One line per record on a stream, stamped with the time the caller
// supplies (ms since the poller started):
//   2765 key down 0x0001
//   3120 mouse move -3 2
//   3125 mouse left down
class PrintSink : public InputSink {
 public:
  PrintSink(std::ostream& out, std::function<std::uint32_t()> now)
      : m_out(out), m_now(std::move(now)) {}
  void Send(const InputRecord& record) override;

 private:
  std::ostream& m_out;
  std::function<std::uint32_t()> m_now;
};

}  // namespace tavrel
