#pragma once

#include "platform/engine/core/Math.h"

namespace tolm {

class Camera;
class Transform;

/// Values and arithmetic that the whole app shares.
class Global {
 public:
  /// The accent colour.
  static inline const Color tolmColor{0.24313726f, 0.7137255f, 0.7137255f, 1};
  /// How far the film has been turned around the viewer, as Euler angles.
  static inline Vector3 vrOffset;

  // None of these three clamps.
  static float map(float oldMin, float oldMax, float newMin, float newMax, float value);
  static float RemapValue(float value, float low1, float high1, float low2, float high2);
  static float smootherStep(float t);

  /// Stands `transformToRotate` upright at the origin's height, `distance` ahead of it and facing
  /// away from it. With `flipDistance` the direction leans towards the origin's own position.
  static void CenterObjectWhereInFrontOfObjectAtDistance(const Transform& transformOrigin,
                                                         float distance,
                                                         Transform& transformToRotate,
                                                         bool flipDistance);
  static void CenterObjectWhereUserIsFacingWithCamAtDistance(const Camera& cam, float distance,
                                                             Transform& transformToRotate);
};

}  // namespace tolm
