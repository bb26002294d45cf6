#pragma once

#include <optional>

#include "platform/engine/scene/Listed.h"

namespace tolm {

/// Lets the pointer hit the graphics of the canvas on its object, and of inner canvases that have
/// no raycaster of their own, while it is enabled.
class GraphicRaycaster : public Component {};

/// The raycaster meant for the headset's pointer.
class PointerRaycaster : public GraphicRaycaster {};

/// A box that the pointer can hit, for things that are not on a canvas.
class BoxCollider : public Listed<BoxCollider> {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  /// How far along the ray it enters the box.
  std::optional<float> Hit(const Ray& ray) const;
};

struct RaycastHit {
  Ref<SceneObject> object;  ///< Empty when nothing was hit.
  Vector3 point;
  float distance = 0;
};

/// The graphic drawn on top of all others along the ray, or the nearest collider if that is nearer.
RaycastHit Raycast(const Ray& ray);

}  // namespace tolm
