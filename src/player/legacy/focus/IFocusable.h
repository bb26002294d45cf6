#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Anything that a `TabbedLayout` can focus.
class IFocusable : public Component {
 public:
  /// Its cell came into the layout's bounds, or left them; it should react after `delay` seconds.
  virtual void CreateTab(float /*delay*/) {}
  virtual void DestroyTab(float /*delay*/) {}

  virtual void Focus() = 0;
  /// Also when it did not have the focus and a move passed it over.
  virtual void Blur() = 0;

  Vector3 position() const { return GetTransform().Position(); }
};

}  // namespace tolm
