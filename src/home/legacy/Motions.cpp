/*
 * Turns, fades or places single objects, with the starting values taken once and the motion worked
 * out from them in each frame.
 */
#include "home/legacy/Motions.h"

#include <cmath>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "shell/helpers/Global.h"

namespace tolm {

void RandomizeRot::OnFirstFrame() {
  angle = std::floor(RandomValue() * 45);
  GetTransform().SetRotation(Euler(0, angle, angle));
}

void RandomizeRot::OnFrame() {
  // `LookAt` sets the rotation afresh, so the tilt added after it does not build up from frame to
  // frame.
  GetTransform().LookAt({});
  GetTransform().Rotate(Vector3(angle));
}

void RotateConstantly::OnFrame() {
  // The default values turn it by -140 degrees a second, and `fmod` keeps the angle within one
  // turn.
  angle = std::fmod(Lerp(angle, angle + lerpDistance, Time::Delta() * speed), 360.0f);
  GetTransform().SetLocalRotation(Euler(0, 0, angle));
}

void FadeFromOrigin::OnFirstFrame() {
  start = GetTransform().Position();
  MaterialPtr& material = Owner().Require<MeshRenderer>().material;
  // With a material of its own, the fade leaves other meshes that use the same one alone.
  material = material->Copy();
}

void FadeFromOrigin::OnFrame() {
  const float alpha = 1 - glm::distance(start, GetTransform().Position()) * scalar;
  Owner().Require<MeshRenderer>().material->SetColor("_Color", {1, 1, 1, alpha});
}

void PlaceInFrontOfCameraOnAwake::OnCreate() {
  if (Camera::All().empty()) return;
  Global::CenterObjectWhereUserIsFacingWithCamAtDistance(*Camera::All().front(), distance,
                                                         GetTransform());
}

}  // namespace tolm
