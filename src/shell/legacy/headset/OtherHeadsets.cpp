/*
 * Creates the last controller template under its owner and aligns it with the owner's parent, if
 * there is one.
 */
#include "shell/legacy/headset/OtherHeadsets.h"

namespace tolm {

void ControllerModelSwitcher::OnCreate() {
  controller = SceneObject::Instantiate(templates.back(), &Owner());
  if (const SceneObject* hand = Owner().Parent()) {
    controller->transform.SetPosition(hand->transform.Position());
    controller->transform.SetRotation(hand->transform.Rotation());
  }
}

}  // namespace tolm
