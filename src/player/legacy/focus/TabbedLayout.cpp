/*
 * Finds the tab under the cell that a move leads to, then passes the focus to it or scrolls the
 * grid. A move that meets no active tab leaves the cursor and the current tab as they were.
 */
#include "player/legacy/focus/TabbedLayout.h"

namespace tolm {
namespace {

int Wrapped(int index, int bound, bool wraps) {
  // Adding the bound lifts C++'s negative remainders: -1 in 3 rows gives (-1 + 3) % 3 = 2.
  return wraps && bound >= 2 ? (index % bound + bound) % bound : index;
}

bool IsWithin(int index, int bound) { return bound == 0 || (index >= 0 && index < bound); }

}  // namespace

TabbedLayout& TabbedLayout::SetWrap(bool v, bool h) {
  vertWrap = v;
  horWrap = h;
  return *this;
}

void TabbedLayout::Start() {
  for (const Tab& tab : fs) Announce(tab, 0);
}

void TabbedLayout::Shift(int dr, int dc) {
  constexpr float kSecondsPerCell = 0.01f;
  for (Tab& tab : fs) {
    tab.Shift(dr, dc);
    const float delay = kSecondsPerCell * static_cast<float>(tab.col.min + tab.row.min);
    Announce(tab, delay);
    tab.Animate(delay);
  }
}

void TabbedLayout::Announce(const Tab& tab, float delay) const {
  if (tab.IsOut(totalRows, totalCols)) {
    tab.f->DestroyTab(delay);
  } else {
    tab.f->CreateTab(delay);
  }
}

bool TabbedLayout::Move(int dr, int dc) {
  const int r = Wrapped(curRow + dr, totalRows, vertWrap);
  const int c = Wrapped(curCol + dc, totalCols, horWrap);
  const bool inBounds = IsWithin(r, totalRows) && IsWithin(c, totalCols);

  Tab* candidate = nullptr;
  for (Tab& tab : fs) {
    if (tab.active && tab.row.Contains(r) && tab.col.Contains(c)) {
      if (inBounds) tab.f->Focus();
      candidate = &tab;
    } else if (&tab != current.Get()) {
      // The current tab is spared here, since the move may yet find no tab; it is blurred below.
      tab.f->Blur();
    }
  }
  if (!candidate) return false;

  if (!inBounds) {
    // Without a step it is the cursor that is out of bounds, and no scrolling would end that.
    if (dr != 0 || dc != 0) {
      // With 3 rows and the cursor on row 2, a step to a tab on row 3 shifts that tab to row 2,
      // where Move(0, 0) focuses it.
      Shift(-dr, -dc);
      Move(0, 0);
    }
    return false;
  }
  if (candidate == current.Get()) return false;

  curRow = r;
  curCol = c;
  if (current) current->f->Blur();
  current = candidate;
  return true;
}

}  // namespace tolm
