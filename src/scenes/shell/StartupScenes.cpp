#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "scenes/CameraRig.h"
#include "scenes/SceneList.h"
#include "scenes/Widgets.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/effects/CameraFadeController.h"
#include "shell/flow/TransitionController.h"
#include "shell/helpers/Global.h"
#include "shell/input/TolmInput.h"
#include "shell/permissions/Permissions.h"
#include "shell/startup/DeeplinkManager.h"
#include "shell/startup/HMDStartupController.h"
#include "shell/startup/Startup1SceneController.h"

namespace tolm {
namespace {

/// Keeps the wordmark and the spinner in sight for as long as start-up waits, unless a dialog has
/// taken their place.
class Splash : public Component {
 private:
  void OnCreate() override {
    // It carries on from the first scene. After a reset it eases in, so that a short wait is calm.
    const bool firstStart = Scenes::IsLoaded(Scenes::NameOf(0));
    Owner().Require<CanvasGroup>().alpha = firstStart && !TolmInput::ErrorMode() ? 1 : 0;
  }

  void OnFirstFrame() override {
    // From a clear screen, the fade before a deep link's film takes the splash away smoothly.
    if (auto* fade = CameraFadeController::OfMainCamera()) fade->FadeIn(0);
    Global::CenterObjectWhereUserIsFacingWithCamAtDistance(*Camera::Viewer(),
                                                           ErrorSystem::kDistance, GetTransform());
  }

  void OnFrame() override {
    constexpr float kSeconds = 0.4f;
    float& alpha = Owner().Require<CanvasGroup>().alpha;
    alpha = Clamp01(alpha + (TolmInput::ErrorMode() ? -1.0f : 1.0f) * Time::Delta() / kSeconds);
  }
};

void AddSplash(Scene& scene) {
  SceneObject& splash = scene.Add("Splash");
  splash.Add<Canvas>();
  splash.Add<CanvasGroup>();
  splash.Add<Splash>();
  AddLabel(splash, "wordmark", {{0, 0.12f}, {2, 0.6f}},
           {.size = 0.2f, .weight = FontWeight::Bold, .align = TextAlign::Center})
      .SetText("Tolm");
  AddSpinner(splash, {0, -0.14f}, 0.12f).color = Global::tolmColor;
}

}  // namespace

void BuildFirstScene(Scene& scene) {
  AddPassingCameraRig(scene);
  AddSplash(scene);
  scene.Add("DaydreamPermissions").Add<DaydreamPermissions>();
  scene.Add("HMDStartupController").Add<HMDStartupController>();
}

void BuildStartupScene(Scene& scene) {
  AddCameraRig(scene);
  AddSplash(scene);
  // Here rather than earlier, so that analytics is listening when it reports the link.
  scene.Add("DeeplinkManager").Add<DeeplinkManager>();
  scene.Add("Startup1SceneController").Add<Startup1SceneController>();
}

void BuildTransitionScene(Scene& scene) {
  AddPassingCameraRig(scene);
  scene.Add("TransitionController").Add<TransitionController>();
}

}  // namespace tolm
