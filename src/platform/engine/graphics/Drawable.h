#pragma once

#include "platform/engine/graphics/DrawList.h"
#include "platform/engine/scene/Listed.h"

namespace tolm {

/// A component that puts something into the picture.
class Drawable : public Listed<Drawable> {
 public:
  /// Decides between drawables of one queue; among equals the farther one is drawn first.
  int sortingOrder = 0;

  virtual int Queue() const = 0;
  virtual void Draw(DrawList& list) = 0;

  /// The enabled drawables, back to front as seen from `eye`.
  static std::vector<Drawable*> InDrawOrder(Vector3 eye);
};

/// What the viewer's camera sees now.
DrawList BuildDrawList();

}  // namespace tolm
