#pragma once

#include <string>

#include "player/legacy/focus/IFocusable.h"

namespace tolm {

/// Rows or columns, both ends included.
struct Range {
  /// A single row or column converts to a range.
  Range(int only) : Range(only, only) {}
  Range(int min, int max) : min(min), max(max) {}

  int min;
  int max;

  void Shift(int delta) { *this = {min + delta, max + delta}; }
  bool IsOut(int size) const { return min < 0 || max >= size; }
  bool Contains(int i) const { return min <= i && i <= max; }
  std::string ToString() const;
  bool Equals(const Range& other) const { return *this == other; }
  bool operator==(const Range&) const = default;
};

/// The cells of a `TabbedLayout` that one focusable covers.
class Tab : public Object {
 public:
  Tab(IFocusable& f, Range row, Range col);

  const std::string name;  ///< After the cells where it began.
  const Ref<IFocusable> f;
  Range row;
  Range col;
  bool active = true;  ///< Only an active tab can take the focus.

  void Shift(int r, int c);
  bool IsOut(int nr, int nc) const { return row.IsOut(nr) || col.IsOut(nc); }
  bool equals(const Tab& t) const { return row == t.row && col == t.col; }

  /// Has `AnimRow` and `AnimCol` glide to the first cell that the tab now covers.
  void Animate(float delay);
  /// One step of that glide, `t` going from 0 to 1.
  void onUpdate(float t);
  float AnimRow() const { return rowAnim; }
  float AnimCol() const { return colAnim; }
  bool isActive() const { return active; }
  void SetIsActive(bool value) { active = value; }

 private:
  float rowAnim;
  float colAnim;
  float rowAnimStart = 0;
  float colAnimStart = 0;
};

}  // namespace tolm
