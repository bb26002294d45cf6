/*
 * Gives each active child a cell by its index, filling one line after another, and can first fit
 * its own rectangle to the cells.
 */
#include "platform/ui/layout/GridLayout.h"

#include <algorithm>

namespace tolm {

void GridLayout::Arrange() {
  std::vector<RectTransform*> cells;
  for (SceneObject* child : Owner().Children()) {
    if (child->ActiveSelf()) cells.push_back(&RectTransform::Of(*child));
  }
  const int count = static_cast<int>(cells.size());
  const int perLine = std::max(lineLength, 1);
  const auto columnAndRow = [&](int line, int inLine) {
    return flow == Flow::Columns ? Vector2(line, inLine) : Vector2(inLine, line);
  };
  const Vector2 pitch = cellSize + spacing;

  RectTransform& own = RectTransform::Of(Owner());
  if (fitToContent) {
    // Rounds up, so a line that is partly filled counts in full: 5 cells at 2 per line make (5 +
    // 1) / 2 = 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    // Each pitch includes a spacing, and the one after the last cell is taken off. Two cells of 1
    // with a spacing of 0.5 need 2 * 1.5 - 0.5 = 2.5. The lower bound keeps an empty grid from a
    // negative size.
    own.SetSize(glm::max(columnAndRow(lines, perLine) * pitch - spacing, 0.0f) + endPadding);
  }
  for (int i = 0; i < count; ++i) {
    RectTransform& cell = *cells[i];
    const Vector2 offset = columnAndRow(i / perLine, i % perLine) * pitch;
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetSizeDelta(cellSize);
    // Positions count from the top left with y upwards, so rows go into the negative. A cell 1
    // high at offset 2 has its bottom at -3, and with a pivot of 0.5 its origin at -2.5.
    cell.SetAnchoredPosition(Vector2(offset.x, -offset.y - cellSize.y) + cell.Pivot() * cellSize);
  }
}

}  // namespace tolm
