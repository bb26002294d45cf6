/*
 * Copies a target's place or turn onto the component's own object, in each frame or on request.
 */
#include "home/legacy/Followers.h"

namespace tolm {

void MirrorPosition::setOrigin() {
  originSet = true;
  GetTransform().SetPosition(Mirrored());
}

void MirrorPosition::OnLateFrame() {
  // Once the origin is set, this starts from the object's present place, so at most its height is
  // replaced.
  Vector3 position = originSet ? GetTransform().Position() : Mirrored();
  if (sixDegrees) position.y = Mirrored().y;
  GetTransform().SetPosition(position);
}

void SyncObject::OnFrame() {
  if (constant) Sync();
}

void SyncObject::Sync() const {
  if (rotation) GetTransform().SetRotation(Euler(0, macroObject->transform.EulerAngles().y, 0));
  if (position) GetTransform().SetPosition(macroObject->transform.Position());
}

}  // namespace tolm
