#pragma once

#include <vector>

#include "platform/engine/graphics/Drawable.h"

namespace tolm {

/// Draws a line through points that lie in the xy plane of its object.
class LineRenderer : public Drawable {
 public:
  std::vector<Vector2> points;
  float width = 0.01f;
  MaterialPtr material;

  int Queue() const override { return material ? material->renderQueue : 0; }
  void Draw(DrawList& list) override;
};

}  // namespace tolm
