// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An output stream that hands each complete line to a function: the
// driver's failure report goes to standard error and, in the window, to a
// message box as well.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

namespace tavrel {

class LineStream : public std::ostream {
 public:
  explicit LineStream(std::function<void(const std::string&)> onLine)
      : std::ostream(&m_buffer), m_buffer(std::move(onLine)) {}
  // A last line without its line feed is handed on too.
  ~LineStream() override { m_buffer.Finish(); }

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::function<void(const std::string&)> onLine) : m_onLine(std::move(onLine)) {}
    void Finish() {
      if (!m_line.empty()) Emit();
    }

   protected:
    int_type overflow(int_type c) override {
      if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
      if (traits_type::to_char_type(c) == '\n') {
        Emit();
      } else {
        m_line += traits_type::to_char_type(c);
      }
      return c;
    }

   private:
    void Emit() {
      const std::string line = std::move(m_line);
      m_line.clear();
      if (m_onLine) m_onLine(line);
    }
    std::function<void(const std::string&)> m_onLine;
    std::string m_line;
  };
  Buffer m_buffer;
};

}  // namespace tavrel
