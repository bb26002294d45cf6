/*
 * Picks the camera to draw from, turns eye cameras with the headset and holds the one sky material
 * that all scenes share. Each search takes the first match in the order of All, so with two main
 * cameras the earlier one wins.
 */
#include "platform/engine/graphics/Camera.h"

#include <algorithm>

#include "platform/engine/input/Headset.h"

namespace tolm {
namespace {

MaterialPtr skyMaterial;

template <class Test>
Camera* FirstThat(Test test) {
  const auto found = std::ranges::find_if(Camera::All(), test);
  return found == Camera::All().end() ? nullptr : *found;
}

}  // namespace

Camera* Camera::Main() { return FirstThat(&Camera::isMain); }

Camera* Camera::FirstStereo() {
  return FirstThat([](const Camera* camera) { return camera->stereoTarget != StereoTarget::None; });
}

Camera* Camera::Viewer() {
  Camera* main = Main();
  return main ? main : FirstStereo();
}

void Camera::FollowHead() {
  if (stereoTarget != StereoTarget::None) GetTransform().SetLocalRotation(Headset::HeadRotation());
}

void Camera::OnEnable() {
  Listed::OnEnable();
  // Without this, a camera enabled during a frame would keep its old rotation until the next frame
  // starts.
  FollowHead();
}

const MaterialPtr& Sky::Get() { return skyMaterial; }
void Sky::Set(MaterialPtr material) { skyMaterial = std::move(material); }

}  // namespace tolm
