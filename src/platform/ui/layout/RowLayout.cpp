/*
 * Lines up the active children in two passes: the first adds up the length of the line, the second
 * places each child from its start. Fitting comes in between, because the placing needs the final
 * rectangle.
 */
#include "platform/ui/layout/RowLayout.h"

namespace tolm {

void RowLayout::Arrange() {
  const int axis = direction == Direction::LeftToRight ? 0 : 1;
  std::vector<RectTransform*> items;
  float length = 2 * padding;
  for (const SceneObject* child : Owner().Children()) {
    auto* item = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (!item) continue;
    length += item->Size()[axis] + (items.empty() ? 0 : spacing);
    items.push_back(item);
  }

  RectTransform& own = RectTransform::Of(Owner());
  if (fitToContent) {
    Vector2 size = own.Size();
    size[axis] = length;
    own.SetSize(size);
  }

  const Rect area = own.GetRect();
  // The alignment divides the free space: 10 long with a line of 6 and an alignment of 0.5 starts
  // 2 from the edge. A line that is too long makes this negative and sticks out.
  const float lineStart = area.min[axis] + (area.Size()[axis] - length) * alignment[axis];
  float used = padding;
  for (RectTransform* item : items) {
    const Vector2 size = item->Size();
    Vector2 corner = area.min + (area.Size() - size) * alignment;
    corner[axis] = lineStart + (axis == 0 ? used : length - used - size.y);
    used += size[axis] + spacing;

    Transform& transform = item->GetTransform();
    // Sets the local position itself, so the children's anchors do not matter here.
    transform.SetLocalPosition({corner + item->Pivot() * size, transform.LocalPosition().z});
  }
}

}  // namespace tolm
