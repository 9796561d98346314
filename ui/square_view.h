// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's client area below the menu bar, 330 by 330 pixels:
// the square the user writes in. It is the view seam of the controller.
//
// A dot drawn at once (DrawDot) stays on screen until the next full
// repaint (Invalidate) wipes it; it is kept in a list only so that a
// partial repaint, which redraws the picture under it, draws it again.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "control/window_parts.h"
#include "recognition/view.h"

namespace tavrel {

class CEntryController;
class Transcript;

class CSquareView : public QWidget, public View {
 public:
  static constexpr int kClientSize = tavrel::kClientSize;
  // The dialog face colour: the picture's background.
  static constexpr QRgb kBackground = 0xfff0f0f0;

  explicit CSquareView(QWidget* parent);
  // What the picture is drawn from; nothing before it is set.
  void SetController(const CEntryController* controller) { m_controller = controller; }
  void SetTranscript(const Transcript* transcript) { m_transcript = transcript; }
  // Takes the size the controller's appearance asks for.
  void FitToAppearance();

  void DrawDot(Point p, Rgb colour) override;
  void Invalidate() override;

  struct Dot {
    Point p;
    Rgb colour;
  };
  // Runs once, after the first paint.
  std::function<void()> onFirstPaint;
  // Runs when a left click is released inside the square area.
  std::function<void()> onSquareClick;
  // Runs for every dot drawn at once.
  std::function<void(Point, Rgb)> onDot;

  // The dots drawn at once since the last full repaint.
  const std::vector<Dot>& Dots() const { return m_dots; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::int32_t Percent() const;
  bool HighContrast() const;

  const CEntryController* m_controller = nullptr;
  const Transcript* m_transcript = nullptr;
  std::vector<Dot> m_dots;
};

}  // namespace tavrel
