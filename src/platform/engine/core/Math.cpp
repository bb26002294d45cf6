/*
 * Adds the engine's left-handed conventions to glm: vectors without a direction become zero, and
 * rotations convert to and from angles in degrees or a direction to look in.
 */
#include "platform/engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace tolm {
namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

float ToPositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // Rounding must not turn "no angle" into 359.99998.
  if (std::abs(degrees) < 1e-4f) return 0;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

// Normalizes again so that rounding does not build up when results are fed back in.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

bool Approximately(float a, float b) {
  // The tolerance grows with the numbers: 100 allows 0.0001. Near zero it vanishes, so 0 matches
  // nothing but 0.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vector3 Normalized(Vector3 vector) { return UnitOrZero(vector); }
Vector2 Normalized(Vector2 vector) { return UnitOrZero(vector); }

Quaternion Euler(Vector3 degrees) {
  const Vector3 radians = glm::radians(degrees);
  // The rightmost turn acts first, which gives the order z, x, y.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const Vector3 right = rotation * kRight;
  const Vector3 up = rotation * kUp;
  const Vector3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  // Level is never negative, so pitch stays within 90 degrees of the horizon: Euler(100, 0, 0)
  // comes back as about (80, 180, 180), the same rotation.
  const float pitch = std::atan2(-forward.y, level);
  // Straight up or down, yaw and roll are one turn; call all of it yaw.
  const bool vertical = level < 1e-4f;
  // Looking straight down, Euler(90, 0, 30) comes back as about (90, 330, 0).
  const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float roll = vertical ? 0 : std::atan2(right.y, up.y);
  return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3(0)) return {};
  Vector3 right = Normalized(glm::cross(up, forward));
  // With forward along up the cross product is zero, so x serves as right.
  if (right == Vector3(0)) right = kRight;
  // The up column is worked out anew, so the given up need not be at right angles to forward.
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace tolm
