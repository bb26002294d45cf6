#include "shell/helpers/Global.h"

#include <cmath>

#include "platform/engine/graphics/Camera.h"

namespace tolm {

float Global::map(float oldMin, float oldMax, float newMin, float newMax, float value) {
  return (newMax - newMin) * ((value - oldMin) / (oldMax - oldMin)) + newMin;
}

float Global::RemapValue(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

float Global::smootherStep(float t) { return t * t * t * ((6 * t - 15) * t + 10); }

void Global::CenterObjectWhereInFrontOfObjectAtDistance(const Transform& transformOrigin,
                                                        float distance,
                                                        Transform& transformToRotate,
                                                        bool flipDistance) {
  constexpr float kStraightUp = 0.99999f;
  const Vector3 origin = transformOrigin.Position();
  Vector3 facing = Normalized(transformOrigin.Forward());
  // Someone who looks at their feet faces the way the top of their head points.
  if (std::abs(facing.y) > kStraightUp) facing = -facing.y * transformOrigin.Up();

  Vector3 ahead = origin + facing * distance;
  ahead.y = origin.y;
  const Vector3 direction = flipDistance ? ahead + origin : ahead - origin;
  const Vector3 place = origin + Normalized(direction) * distance;

  transformToRotate.SetPosition({place.x, origin.y, place.z});
  transformToRotate.LookAt(origin);
  transformToRotate.Rotate({0, 180, 0});
}

void Global::CenterObjectWhereUserIsFacingWithCamAtDistance(const Camera& cam, float distance,
                                                            Transform& transformToRotate) {
  CenterObjectWhereInFrontOfObjectAtDistance(cam.GetTransform(), distance, transformToRotate,
                                             false);
}

}  // namespace tolm
