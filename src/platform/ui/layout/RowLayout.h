#pragma once

#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// Lines the active children up at their own sizes, in a row or a column.
class RowLayout : public Component {
 public:
  enum class Direction { LeftToRight, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float spacing = 0;
  /// Where the line stands in the rectangle: (0, 0) is bottom left, (1, 1) top right.
  Vector2 alignment{0.5f, 0.5f};

  /// Makes the own rectangle as long as the line, with `padding` at both ends.
  bool fitToContent = false;
  float padding = 0;

  /// Lays out now. Otherwise that happens before the next drawing after a child changes.
  void Arrange();
  void Invalidate() { RequestLayout(); }

 private:
  void OnEnable() override { RequestLayout(); }
  void OnChildrenChanged() override { RequestLayout(); }
  void OnLayout() override { Arrange(); }
};

}  // namespace tolm
