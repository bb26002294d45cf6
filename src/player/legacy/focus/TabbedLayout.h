#pragma once

#include <deque>

#include "player/legacy/focus/Tab.h"

namespace tolm {

/// A grid of focusables with a cursor that moves from cell to cell. Tabs may lie outside the
/// bounds: moving onto one scrolls them all, and leaves the cursor where it is.
class TabbedLayout {
 public:
  /// A bound of 0 sets no limit to moves, but counts every tab as out in `Start` and `Shift`.
  TabbedLayout(int rows, int cols, int curRow, int curCol)
      : totalRows(rows), totalCols(cols), curRow(curRow), curCol(curCol) {}

  TabbedLayout& SetWrap(bool v, bool h);
  Tab& AddFocusable(IFocusable& f, Range row, Range col) { return fs.emplace_back(f, row, col); }

  /// Null until a move has found a tab.
  IFocusable* Focused() const { return current ? current->f.Get() : nullptr; }

  /// Tells every focusable whether it lies in the bounds.
  void Start();
  /// Moves every tab. Those farther from the origin react later, so the change ripples.
  void Shift(int dr, int dc);
  /// True when the cursor went to another tab.
  bool Move(int dr, int dc);

 private:
  void Announce(const Tab& tab, float delay) const;

  std::deque<Tab> fs;
  int totalRows;
  int totalCols;
  int curRow;
  int curCol;
  bool vertWrap = false;
  bool horWrap = false;
  Ref<Tab> current;
};

}  // namespace tolm
