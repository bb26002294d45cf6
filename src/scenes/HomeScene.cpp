/*
 * Puts the viewer's rig in the home scene first, repaints its camera background with the theme's,
 * then adds the two controllers.
 */
#include "home/HomeSceneController.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneList.h"
#include "scenes/Theme.h"
#include "shell/network/NetworkController.h"

namespace tolm {

void BuildHomeScene(Scene& scene) {
  AddCameraRig(scene).CenterCamera->background = Theme::kBackground;
  scene.Add("HomeSceneController").Add<HomeSceneController>();
  scene.Add("NetworkController").Add<NetworkController>();
}

}  // namespace tolm
