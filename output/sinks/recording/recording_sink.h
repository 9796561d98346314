// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "output/input_record.h"

namespace tavrel {

// Keeps every record, in order: the test double of every other sink.
class RecordingSink : public InputSink {
 public:
  void Send(const InputRecord& record) override { records.push_back(record); }
  std::vector<InputRecord> records;
};

}  // namespace tavrel
