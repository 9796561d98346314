// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands between the program and an output that can fail for good (the
// compositor gone): once it has failed, nothing more goes to it, and what
// would have been typed is kept, so that it can be told.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "output/input_record.h"
#include "output/sinks/text/text_sink.h"

namespace tavrel {

class GuardedSink : public InputSink {
 public:
  // How much of the text that did not arrive the line tells.
  static constexpr std::size_t kToldCharacters = 40;

  // `route`: the --output name, for the line.
  GuardedSink(std::string route, std::unique_ptr<InputSink> sink);

  void Send(const InputRecord& record) override;
  std::string Detail() const override { return m_sink ? m_sink->Detail() : std::string(); }
  // Asks the output itself, so that an idle program notices too; then, as
  // Failed(), the reason.
  std::string Failure() override;
  // Empty while the output works; from its failure on, why it failed. Asks
  // nothing: what the last record learnt.
  const std::string& Failed() const { return m_failure; }
  const std::string& Route() const { return m_route; }
  // Once failed: the one line that says so, for standard error.
  // `reconnecting`: the program waits for the output to come back.
  std::string Line(bool reconnecting) const;
  // A new output of the same route after a failure: it types what comes
  // from now on; what was written while there was none is dropped. The
  // line that says so.
  std::string Replace(std::unique_ptr<InputSink> sink);

 private:
  void Fail(std::string reason);
  // The last of what did not arrive, quoted on one line, and whether there
  // was more before it.
  std::string Told(bool& cut) const;

  std::string m_route;
  std::unique_ptr<InputSink> m_sink;
  std::string m_failure;
  // Sees every record, so that Shift held across the failure still
  // counts; emptied after each record while the output works.
  TextSink m_lost;
};

}  // namespace tavrel
