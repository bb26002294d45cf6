#pragma once

#include "platform/ui/layout/RectTransform.h"

namespace tolm {

/// Puts the active children into equal cells, from the top left of its rectangle.
class GridLayout : public Component {
 public:
  enum class Flow {
    Columns,  ///< Down each column of `lineLength` rows, then to the right.
    Rows,     ///< Along each row of `lineLength` columns, then down.
  };

  Vector2 cellSize{1, 1};
  Vector2 spacing;
  Flow flow = Flow::Columns;
  int lineLength = 1;

  /// Makes the own rectangle just large enough for the cells.
  bool fitToContent = false;
  Vector2 endPadding;  ///< Added to a fitted rectangle, on the right and below.

  /// Lays out now. Otherwise that happens before the next drawing after the children change.
  void Arrange();

 private:
  void OnEnable() override { RequestLayout(); }
  void OnChildrenChanged() override { RequestLayout(); }
  void OnLayout() override { Arrange(); }
};

}  // namespace tolm
