/*
 * Builds the row above the grid: an offline marker at the left, and search and settings buttons at
 * the right. The buttons share a "tools" object with a VRKeyboardListener, while the marker hangs
 * from the toolbar itself. Search clicks go straight to the search script, but the gear's go
 * through an opener that holds the settings panel.
 */
#include "home/grid/CanvasGridEventInterceptor.h"
#include "home/search/VRKeyboardListener.h"
#include "home/settings/SettingsPanelOpenButton.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "scenes/Widgets.h"
#include "scenes/home/HomeParts.h"
#include "shell/network/CloudSelectableImage.h"

namespace tolm {
namespace {

constexpr float kButtonSize = 0.18f;

ButtonParts AddTool(SceneObject& parent, const std::string& name, float x) {
  const ButtonParts parts = AddIconButton(parent, name, {x, 0}, kButtonSize, name);
  AddHover(parts);
  return parts;
}

void AddOfflineMarker(SceneObject& toolbar) {
  auto& marker = AddBox(toolbar, "Offline marker", {{-1.74f, 0}, {}}).Add<CloudSelectableImage>();
  Image& plate = AddShape(marker.Owner(), "offline", {.size = Vector2(kButtonSize)}, Theme::kRaised,
                          {Theme::kRound});
  plate.raycastTarget = true;
  SceneObject& control = plate.Owner();
  // The marker's component is on the parent, so the control under the pointer has to pass its
  // click, enter and exit up to it.
  control.Add<Button>().onClick.Bind(&marker, &CloudSelectableImage::OnSubmit);
  auto& pointer = control.Add<PointerRelay>();
  pointer.onEnter.Bind(&marker, &CloudSelectableImage::OnSelect);
  pointer.onExit.Bind(&marker, &CloudSelectableImage::OnDeselect);

  auto& cloud = control.AddChild("cloud").Add<MeshRenderer>();
  cloud.GetTransform().SetLocalScale(Vector3(kButtonSize * 0.6f));
  cloud.mesh = Mesh::Quad();
  cloud.material = Material::Make("Icon", {{"_MainTex", Texture::Icon("offline")}});
  cloud.material->renderQueue = RenderQueue::kInterface + 1;
  // Hides the plate and the cloud but leaves the marker, on the parent, active.
  control.SetActive(false);
}

}  // namespace

void AddToolbar(Scene& scene, SearchContentScript& search, SettingsCanvasPanel& settings) {
  SceneObject& toolbar = scene.Add("Toolbar");
  MakeMenuCanvas(toolbar, {0, kHeaderHeight, Theme::kCanvasDistance});
  toolbar.Add<CanvasGridEventInterceptor>().disableOnDetail = true;
  AddOfflineMarker(toolbar);

  SceneObject& tools = AddBox(toolbar, "tools", {});
  tools.Add<VRKeyboardListener>();
  // Centres 0.24 apart leave 0.06 between two buttons 0.18 wide.
  AddTool(tools, "search", 1.9f)
      .button.onClick.Bind(&search, &SearchContentScript::SearchButtonClicked);

  const ButtonParts gear = AddTool(tools, "settings", 2.14f);
  auto& opener = gear.object.Add<SettingsPanelOpenButton>();
  opener.settingsPanel = settings;
  gear.button.onClick.Bind(&opener, &SettingsPanelOpenButton::OnClick);
}

}  // namespace tolm
