#pragma once

#include "platform/engine/graphics/Drawable.h"

namespace tolm {

/// Draws a mesh, or a surrounding picture, with a material.
class MeshRenderer : public Drawable {
 public:
  MeshPtr mesh;
  MaterialPtr material;

  /// Fills the view as the inside of an endless sphere, turned as the object is; `mesh` is unused.
  bool surround = false;

  int Queue() const override { return material ? material->renderQueue : 0; }
  void Draw(DrawList& list) override;
};

}  // namespace tolm
