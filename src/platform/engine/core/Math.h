#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, one unit a metre. Vectors start as zero and
// quaternions as the identity.

namespace tolm {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Red, green, blue and straight (not premultiplied) alpha, each 0 to 1, as the screen shows them.
using Color = glm::vec4;

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

struct Rect {
  Vector2 min;
  Vector2 max;

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  ///< Of length 1.

  Vector3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// Interpolates numbers, vectors or colours; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Turns along the shortest arc; `t` is clamped to [0, 1].
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Whether two numbers differ by no more than rounding would explain.
bool Approximately(float a, float b);

/// The vector scaled to length 1, or zero when it is too short to have a direction.
Vector3 Normalized(Vector3 vector);
Vector2 Normalized(Vector2 vector);

/// Degrees, applied z, x, y. Positive x looks down and positive y turns right.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

/// The rotation that turns z to `forward`; the identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

}  // namespace tolm
