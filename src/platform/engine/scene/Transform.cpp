/*
 * Works out where an object is in the world from its own local values and those of its parents.
 * Setters change the local values and mark matrices stale down the tree. LocalToWorld rebuilds a
 * stale matrix when it is next asked for, parents first.
 */
#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

void Transform::SetLocalPosition(Vector3 position) {
  if (position == localPosition) return;
  localPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == localRotation) return;
  localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale = scale;
  Invalidate();
}

Quaternion Transform::Rotation() const {
  return owner.Parent() ? owner.Parent()->transform.Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(Vector3 position) {
  const SceneObject* parent = owner.Parent();
  SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const SceneObject* parent = owner.Parent();
  // Undoes the parent's turn: with the parent at 90 degrees and 120 wanted about the same axis,
  // the local rotation is 30.
  SetLocalRotation(parent ? glm::inverse(parent->transform.Rotation()) * rotation : rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return glm::inverse(glm::mat3(LocalToWorld())) * (world - Position());
}

const Matrix4& Transform::LocalToWorld() const {
  if (stale) {
    Matrix4 local = glm::mat4_cast(localRotation);
    // Scaling the columns makes scale act before rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vector4(localPosition, 1);
    localToWorld = owner.Parent() ? owner.Parent()->transform.LocalToWorld() * local : local;
    stale = false;
  }
  return localToWorld;
}

void Transform::Invalidate() {
  // Comes before the early return, so that a move wakes the object even if its matrix was already
  // stale.
  if (owner.hasSkippingComponents) Lifecycle::ResumeFrames(owner);
  // Nothing below a stale transform can be fresh.
  if (stale) return;
  stale = true;
  for (SceneObject* child : owner.Children()) child->transform.Invalidate();
}

}  // namespace tolm
