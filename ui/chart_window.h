// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gesture chart in a window of its own, beside the square. Like the
// main window it never takes the keyboard, so it can stay open while the
// user writes.
#pragma once

#include <QWidget>

#include "language/language.h"

class QScrollArea;

namespace tavrel {

class Alphabet;

class CChartWindow : public QWidget {
 public:
  static constexpr const char* kCaption = TAVREL_TR_NOOP("Boxes", "Tavrel - Gesture Chart");
  CChartWindow(QWidget* owner, const Alphabet& table);
  // The chart of the table in use; it must outlive the window or the next call.
  void SetTable(const Alphabet& table);
  const Alphabet& Table() const;
  // Shows it beside `owner` the first time, and raises it later.
  void ShowBeside(const QWidget& owner);
  QScrollArea* ScrollArea() const { return m_scroll; }
  // The chart is laid out again in as many columns as fit the width.
  int Columns() const;
  // Drawn again at the View size, in the columns that fit.
  void FollowLook();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int ScrollBarWidth() const;
  int ColumnsThatFit() const;
  QScrollArea* m_scroll;
  bool m_placed = false;
};

}  // namespace tavrel
