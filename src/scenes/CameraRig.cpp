#include "scenes/CameraRig.h"

#include "shell/effects/CameraFadeController.h"

namespace tolm {

CameraRigDefault& AddPassingCameraRig(Scene& scene) {
  auto& rig = scene.Add("CameraRig").Add<CameraRigDefault>();
  rig.CenterCamera = rig.Owner().AddChild("Camera").Add<Camera>();
  // An empty scene then looks just like a dark one, and nothing flickers between the two.
  rig.CenterCamera->background = CameraFadeController::fadeColor;
  return rig;
}

CameraRigDefault& AddCameraRig(Scene& scene) {
  CameraRigDefault& rig = AddPassingCameraRig(scene);
  rig.CenterCamera->isMain = true;
  rig.CenterCamera->Owner().Add<CameraFadeController>();
  return rig;
}

}  // namespace tolm
