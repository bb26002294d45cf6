/*
 * Adds the QA controls to the home scene and the debug overlays to the persistent one. The
 * controls are not built at once: QAVisibilityManager receives BuildControls, which makes the menu
 * and then a row of buttons that open it or switch the environment. The row checks the app's state
 * and the grid in each frame, to show itself and to take clicks. The overlays are a staging switch
 * with its banner, and a frame rate plate that keeps its place in view.
 */
#include "scenes/qa/QAObjects.h"

#include "home/grid/CanvasBasedGrid.h"
#include "scenes/qa/QAWidgets.h"
#include "shell/flow/StateController.h"
#include "shell/qa/AndroidStagingManager.h"
#include "shell/qa/EnvironmentManager.h"
#include "shell/qa/EnvironmentSwitcher.h"
#include "shell/qa/FPSCounter.h"
#include "shell/qa/QAVisibilityManager.h"

namespace tolm {
namespace {

/// The middle of the row along the bottom edge of the view.
constexpr float kBottomRow = -1.25f;
/// Over the menu's veil.
constexpr int kOverlayQueue = RenderQueue::kInterface + 3;

/// Hides its canvas while a panel or the keyboard is open, which the menu would cover. It also
/// waits for the grid to come to rest: opening the menu would cut the grid's movements short.
class ShownWithGridOnly : public Component {
 private:
  // Two separate gates: the canvas is shown by the app's state alone, while clicks also need the
  // grid to have started, to be in its grid state and to be free of scrolling and tile animation.
  // So the row can be visible yet not answer. Both singletons have to exist while this runs.
  void OnFrame() override {
    const bool atGrid = StateController::instance->State() == StateController::eState::HOME;
    Owner().Require<Canvas>().SetEnabled(atGrid);
    const CanvasBasedGrid& grid = *CanvasBasedGrid::Instance;
    Owner().Require<CanvasGroup>().interactable =
        grid.CompletedStartup && CanvasBasedGrid::gridState == GridState::Grid &&
        !grid.isScrollerTweening && !grid.animateTilesIn && !grid.animateTilesOut;
  }
};

/// Keeps its canvas still in the view of that canvas's camera.
class FollowCamera : public Component {
 private:
  void OnLateFrame() override {
    const auto& camera = Owner().Require<Canvas>().eventCamera;
    // Without a camera the canvas stays where it is.
    if (!camera) return;
    GetTransform().SetPosition(camera->GetTransform().Position());
    GetTransform().SetRotation(camera->GetTransform().Rotation());
  }
};

void BuildControls(SceneObject& root) {
  root.name = "QAControls";
  root.Add<EnvironmentManager>();
  QAMenu& menu = AddQAMenu(root);

  SceneObject& row = root.AddChild("QARow");
  MakeMenuCanvas(row, {-2.43f, kBottomRow, Theme::kCanvasDistance});
  row.Add<CanvasGroup>();
  row.Add<ShownWithGridOnly>();
  // The left edge of the next button. `add` places a button by its middle, then moves this on by
  // the width and half a gap; the first, 0.22 wide, is centred at 0.11.
  float left = 0;
  const auto add = [&](const char* name, const char* label, float width) {
    const Box box{{left + width / 2, 0}, {width, 0.14f}};
    left += width + Theme::kGap / 2;
    return AddQAButton(row, name, box, label);
  };

  const ButtonParts open = add("qa", "QA", 0.22f);
  open.button.onClick.Bind(&menu, &QAMenu::Open);
  menu.QAOpenButton = open.object;

  // A whole gap on top of the half sets the environment buttons apart from the menu's.
  left += Theme::kGap;
  auto& switcher = row.Add<EnvironmentSwitcher>();
  const auto bind = [&](const ButtonParts& parts, auto clicked) {
    parts.button.onClick.Bind(&switcher, clicked);
    return parts.object.Get<SelectableCustomButton>();
  };
  switcher.DevButton = bind(add("use-dev", "Dev", 0.25f), &EnvironmentSwitcher::DevClicked);
  switcher.StagingButton =
      bind(add("use-staging", "Staging", 0.38f), &EnvironmentSwitcher::StagingClicked);
  switcher.ReleaseButton =
      bind(add("use-release", "Release", 0.38f), &EnvironmentSwitcher::ReleaseClicked);
}

void AddStagingSwitch(Scene& scene) {
  const Vector2 size{0.9f, 0.2f};
  SceneObject& object = scene.Add("AndroidStagingManager");
  MakeMenuCanvas(object, {1.68f, kBottomRow, Theme::kCanvasDistance}).renderQueue = kOverlayQueue;
  auto& manager = object.Add<AndroidStagingManager>();

  // Both areas are clear to begin with, yet take the pointer, and a click on either goes to the
  // same handler.
  const auto addArea = [&](const char* name) -> Image& {
    Image& area = AddShape(object, name, {.size = size}, kClear, {Theme::kControlRadius});
    area.raycastTarget = true;
    area.Owner().Add<Button>().onClick.Bind(&manager,
                                            &AndroidStagingManager::HandleStagingModeClick);
    return area;
  };
  manager.ClickableStagingArea = addArea("staging-switch").Owner();
  manager.Background = addArea("staging-banner");
  manager.ExitStagingArea = manager.Background->Owner();
  // A child of the banner, so it is shown and hidden with it.
  manager.BannerText = AddLabel(
      *manager.ExitStagingArea, "text", {.size = size},
      {.size = Theme::kSmallSize, .weight = FontWeight::Medium, .align = TextAlign::Center});
}

void AddFrameRate(Scene& scene) {
  const Vector2 size{0.24f, 0.14f};
  SceneObject& object = scene.Add("FPSCounter");
  object.Add<Canvas>().renderQueue = kOverlayQueue;
  object.Add<FollowCamera>();
  SceneObject& plate =
      AddShape(object, "plate", {.size = size}, Theme::kShadow, {Theme::kRound}).Owner();
  // Local to the object that takes the camera's pose, so the plate stays low and to the right in
  // view.
  plate.transform.SetLocalPosition({2.31f, kBottomRow, Theme::kCanvasDistance});

  auto& counter = object.Add<FPSCounter>();
  counter.secondsPerUpdate = 0.5f;
  counter.FpsOverlay = AddLabel(plate, "frame-rate", {.size = size},
                                {.weight = FontWeight::Medium, .align = TextAlign::Center});
  // On an object of its own, so switching the counter's object off leaves the manager running.
  scene.Add("FPSManager").Add<FPSManager>().activeFPSCounter = object;
}

}  // namespace

void AddQAControls(Scene& home) {
  home.Add("QAVisibilityManager").Add<QAVisibilityManager>().qaObject = BuildControls;
}

void AddDebugOverlays(Scene& persistent) {
  AddStagingSwitch(persistent);
  AddFrameRate(persistent);
}

}  // namespace tolm
