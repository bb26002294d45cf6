#pragma once

#include "platform/engine/core/Math.h"

namespace tolm {

class SceneObject;

/// Where a scene object is. "Local" is relative to its parent; everything else is in the world.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 LocalPosition() const { return localPosition; }
  Quaternion LocalRotation() const { return localRotation; }
  Vector3 LocalScale() const { return localScale; }
  Vector3 LocalEulerAngles() const { return tolm::EulerAngles(localRotation); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return tolm::EulerAngles(Rotation()); }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);

  Vector3 Forward() const { return Rotation() * kForward; }
  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }

  /// Turns so that `Forward` points at `target`.
  void LookAt(Vector3 target) { SetRotation(LookRotation(target - Position())); }

  /// Turns about the object's own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  const Matrix4& LocalToWorld() const;

 private:
  friend class SceneObject;
  void Invalidate();

  SceneObject& owner;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};
  mutable Matrix4 localToWorld;
  mutable bool stale = true;
};

}  // namespace tolm
