/*
 * Brings the controller's ray into the world and sets the laser's object and its reticle along it.
 * LaserInputModule takes the ray from WorldRay, casts it, and hands both ray and hit to Show.
 */
#include "platform/ui/pointer/LaserPointer.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/input/Input.h"

namespace tolm {

Ray LaserPointer::WorldRay() {
  const Ray& ray = Input::Current().pointer;
  const Camera* camera = Camera::Viewer();
  if (!camera) return ray;
  // The head turns within the camera's rig, and so does the controller.
  const SceneObject* rig = camera->Owner().Parent();
  const Quaternion turn = rig ? rig->transform.Rotation() : Quaternion();
  // The ray's origin counts from the camera's position. Turning by the camera's own rotation
  // instead would swing the laser along with the head.
  return {camera->GetTransform().Position() + turn * ray.origin, turn * ray.direction};
}

void LaserPointer::Show(const Ray& ray, const RaycastHit& hit) {
  length = hit.object ? hit.distance : defaultDistance;
  GetTransform().SetPosition(ray.origin);
  GetTransform().SetRotation(LookRotation(ray.direction));
  // A reticle that is inactive is moved too, so it stands in the right place once shown.
  if (const auto* reticle = Owner().GetInChildren<Reticle>(Inactive::Include)) {
    reticle->GetTransform().SetPosition(ray.At(length));
  }
}

}  // namespace tolm
