#pragma once

#include <string>

#include "output/input_record.h"

namespace tavrel {

// The text that the records would leave in an empty plain-text field:
// letters with Shift as capitals, digits, space, full stop, tab, Return as
// a line feed, Backspace taking the last character away.
class TextSink : public InputSink {
 public:
  void Send(const InputRecord& record) override;
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
  bool m_shift = false;
};

}  // namespace tavrel
