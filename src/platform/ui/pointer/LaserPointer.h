#pragma once

#include "platform/ui/pointer/Raycast.h"

namespace tolm {

/// Marks the object that stands where the laser ends.
class Reticle : public Component {};

/// Keeps its object along the controller's ray, and the `Reticle` below it where that ray ends.
class LaserPointer : public Component {
 public:
  /// Where the reticle floats when the ray hits nothing.
  float defaultDistance = 2.5f;

  /// The controller's ray, in the world.
  static Ray WorldRay();

  /// For the input module, each frame.
  void Show(const Ray& ray, const RaycastHit& hit);

  float Length() const { return length; }

 private:
  float length = defaultDistance;
};

}  // namespace tolm
