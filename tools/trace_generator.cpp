#include "tools/trace_generator.h"

#include <array>
#include <map>
#include <sstream>
#include <vector>

#include "recognition/square.h"

namespace tavrel {
namespace {

struct Volts {
  double x, y;
};

// Deep in each corner region of the default square, and the rest position
// in the centre box.
constexpr Volts kRest{2.96, 2.79};
constexpr Volts kRightBand{4.31, 2.79};
Volts CornerVolts(std::int32_t corner) {
  switch (corner) {
    case TL: return {1.40, 4.35};
    case TR: return {4.52, 4.35};
    case BR: return {4.52, 1.23};
    default: return {1.40, 1.23};
  }
}

// The shortest corner sequence of every character, the smallest code first
// among equals.
const std::map<int, std::vector<std::int32_t>>& Sequences() {
  static const std::map<int, std::vector<std::int32_t>> table = [] {
    std::map<int, std::vector<std::int32_t>> out;
    std::vector<std::vector<std::int32_t>> level{{}};
    for (int length = 1; length <= 8; ++length) {
      std::vector<std::vector<std::int32_t>> next;
      for (const auto& s : level) {
        for (std::int32_t c : {TL, TR, BR, BL}) {
          if (!s.empty() && s.back() == c) continue;
          next.push_back(s);
          next.back().push_back(c);
        }
      }
      for (const auto& s : next) {
        SequenceCode code = 0;
        for (std::int32_t c : s) code = code * 16 + c;
        if (const std::uint8_t v = CSquare::LookupCharacter(code)) out.emplace(v, s);
      }
      level = std::move(next);
    }
    return out;
  }();
  return table;
}

}  // namespace

bool GenerateTrace(const std::string& text, const TraceStyle& style, std::string& trace,
                   std::string& error) {
  std::ostringstream out;
  out << "# time_ms x_volts y_volts switch_volts\n";
  std::uint32_t t = 0;
  const auto line = [&](Volts v, double sw = 0.0) {
    out << t << ' ' << v.x << ' ' << v.y << ' ' << sw << '\n';
  };
  line(kRest);
  t = 3000;  // past the settle period and the filling of the filters
  for (unsigned char ch : text) {
    std::vector<Volts> path;
    if (ch == ' ' && style.quickSpace) {
      path.push_back(kRightBand);
    } else {
      const bool capital = ch >= 'A' && ch <= 'Z';
      const auto it = Sequences().find(capital ? ch + 32 : ch);
      if (it == Sequences().end()) {
        error = "the character table has no stroke for character code " + std::to_string(ch);
        return false;
      }
      for (std::int32_t c : it->second) path.push_back(CornerVolts(c));
      if (capital) path.push_back(CornerVolts(TL));
    }
    for (const Volts& v : path) {
      line(v);
      t += style.cornerHoldMs;
    }
    line(kRest);
    if (style.switchEnds) {
      t += 100;
      line(kRest, 5.0);
      t += 100;
      line(kRest, 0.0);
      t += 100;
    } else {
      t += style.restHoldMs;
    }
  }
  t += 500;
  line(kRest);
  trace = out.str();
  return true;
}

}  // namespace tavrel
