/*
 * Puts the viewer's rig into the video scene first, then the controller.
 */
#include "player/VideoSceneController.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneList.h"

namespace tolm {

void BuildVideoScene(Scene& scene) {
  AddCameraRig(scene);
  scene.Add("VideoSceneController").Add<VideoSceneController>();
}

}  // namespace tolm
