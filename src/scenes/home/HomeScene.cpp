/*
 * Assembles the home scene, passing what one part returns to the later parts that need it: the
 * preview to the film page, the grid to the settings panel, search and settings to the toolbar.
 */
#include "scenes/CameraRig.h"
#include "scenes/SceneList.h"
#include "scenes/Theme.h"
#include "scenes/home/HomeParts.h"
#include "scenes/qa/QAObjects.h"
#include "shell/network/NetworkController.h"

namespace tolm {

void BuildHomeScene(Scene& scene) {
  // Comes before AddWorlds, which looks up the camera rig for its sky.
  AddCameraRig(scene).CenterCamera->background = Theme::kBackground;
  auto& home = scene.Add("HomeSceneController").Add<HomeSceneController>();
  scene.Add("NetworkController").Add<NetworkController>();

  SphericalThumbnailPreviewManager& preview = AddWorlds(scene);
  CanvasBasedGrid& grid = AddFilmGrid(scene, home);
  AddCategoryBar(scene);
  AddFilmPage(scene, preview);
  SearchContentScript& search = AddSearch(scene);
  AddToolbar(scene, search, AddSettingsPanel(scene, grid));
  AddQAControls(scene);
}

}  // namespace tolm
