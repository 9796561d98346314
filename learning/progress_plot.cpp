// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learning/progress_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "learning/svg_painter.h"

namespace tavrel {
namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 520;
constexpr double kLeft = 64, kRight = 736;
constexpr Rgb kInk = kBlack;
constexpr Rgb kGrid{220, 220, 220};
constexpr Rgb kDots{160, 160, 160};
constexpr Rgb kUncorrected{200, 0, 0};
constexpr Rgb kCorrected{0, 80, 200};

// A panel with its y axis from 0 to `top`, and the sessions along x.
struct Panel {
  double y0, y1;  // pixel rows of the value `top` and of 0
  double top;
  std::size_t sessions;
  double X(std::size_t i) const {
    return sessions < 2 ? (kLeft + kRight) / 2
                        : kLeft + 30 + (kRight - kLeft - 60) * static_cast<double>(i) /
                                           static_cast<double>(sessions - 1);
  }
  double Y(double v) const { return y1 - (y1 - y0) * std::clamp(v / top, 0.0, 1.0); }
};

// A round step for the axis: 1, 2 or 5 times a power of ten.
double Step(double top) {
  const double raw = top / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

std::string Label(double v) {
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 3);
  return ec == std::errc() ? std::string(buffer, end) : "";
}

void Axes(ChartPainter& p, const Panel& panel, const std::string& title) {
  const double step = Step(panel.top);
  for (double v = 0; v <= panel.top + 1e-9; v += step) {
    p.Polyline({{kLeft, panel.Y(v)}, {kRight, panel.Y(v)}}, {v == 0 ? kInk : kGrid, 1});
    p.Text({kLeft - 30, panel.Y(v) + 4}, Label(v), 11, false, kInk);
  }
  p.Text({kLeft, panel.y0 - 10}, title, 13, true, kInk);
}

double Rounded(double top) {
  const double step = Step(std::max(top, 1e-9));
  return std::max(step, std::ceil(top / step) * step);
}

}  // namespace

std::string ProgressSvg(const std::vector<SavedSession>& sessions) {
  SvgPainter p(kWidth, kHeight);
  p.Text({kLeft, 28}, "Practice, session by session", 17, true, kInk);
  double topWpm = 5, topErrors = 1;
  for (const SavedSession& s : sessions) {
    for (const PhraseResult& r : s.results) topWpm = std::max(topWpm, r.WordsPerMinute());
    const SessionSummary sum = Summarise(s.results);
    const double backspaces =
        sum.phrases ? static_cast<double>(sum.backspaces) / static_cast<double>(sum.phrases) : 0;
    topErrors = std::max({topErrors, sum.errorRate * 100, backspaces});
  }
  const Panel wpm{70, 290, Rounded(topWpm), sessions.size()};
  const Panel errors{350, 470, Rounded(topErrors), sessions.size()};
  Axes(p, wpm, "Words per minute: each phrase (grey) and the session's mean (black)");
  Axes(p, errors, "Uncorrected errors, % of characters (red); corrected errors a phrase (blue)");

  std::vector<ChartPoint> means, uncorrected, corrected;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const SessionSummary sum = Summarise(sessions[i].results);
    const double x = wpm.X(i);
    for (const PhraseResult& r : sessions[i].results) {
      p.Circle({x, wpm.Y(r.WordsPerMinute())}, 2.5, {kDots, 1}, &kDots);
    }
    means.push_back({x, wpm.Y(sum.wordsPerMinute)});
    uncorrected.push_back({x, errors.Y(sum.errorRate * 100)});
    corrected.push_back({x, errors.Y(sum.phrases ? static_cast<double>(sum.backspaces) /
                                                       static_cast<double>(sum.phrases)
                                                 : 0)});
    p.Text({x - 6, errors.y1 + 18}, std::to_string(i + 1), 11, false, kInk);
  }
  p.Text({(kLeft + kRight) / 2 - 24, errors.y1 + 38}, "session", 12, false, kInk);
  const auto line = [&p](const std::vector<ChartPoint>& points, Rgb colour) {
    if (points.size() > 1) p.Polyline(points, {colour, 2});
    for (const ChartPoint& pt : points) p.Circle(pt, 3.5, {colour, 1}, &colour);
  };
  line(means, kInk);
  line(uncorrected, kUncorrected);
  line(corrected, kCorrected);
  return p.Finish();
}

}  // namespace tavrel
