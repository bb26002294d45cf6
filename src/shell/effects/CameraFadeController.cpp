/*
 * Darkens a camera's view with a square drawn just in front of it, whose alpha is the opacity.
 * `FadeOut` and `FadeIn` set the shared duration and start `Fade`, which moves the opacity on once
 * a frame and raises the completion event at the end. `isFading` follows from the opacity alone.
 */
#include "shell/effects/CameraFadeController.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/graphics/Camera.h"

namespace tolm {
namespace {

/// A square so close to the eyes that it fills the view.
MeshPtr MakeBlind() {
  Mesh mesh{.indices = {0, 2, 1, 2, 3, 1}};
  for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
    // Stretches the 0 to 1 of the texture coordinates to -1 to 1, so (0, 0) becomes the corner
    // (-1, -1) and (1, 0) becomes (1, -1).
    mesh.vertices.push_back({Vector3(uv * 2.0f - 1.0f, 0.1f), -kForward, uv});
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

CameraFadeController* CameraFadeController::OfMainCamera() {
  const Camera* camera = Camera::Main();
  return camera ? camera->Owner().Get<CameraFadeController>() : nullptr;
}

void CameraFadeController::OnCreate() {
  renderer = Owner().Add<MeshRenderer>();
  renderer->sortingOrder = 5;
  renderer->mesh = MakeBlind();
  renderer->material = Material::Make("Kavrin/CameraSceneFade");
  renderer->material->renderQueue = kRenderQueue;
  Apply(1);
}

void CameraFadeController::OnDestroy() {
  if (renderer) renderer->Destroy();
}

void CameraFadeController::FadeOut(float seconds) {
  Log::Info(fmt::format("FadeOut {}", seconds));
  duration = seconds;
  Start(Fade(0, 1));
}

void CameraFadeController::FadeIn(float seconds) {
  Log::Info(fmt::format("FadeIn {}", seconds));
  if (alpha == 0) return;
  duration = seconds;
  Start(Fade(1, 0));
}

Routine CameraFadeController::Fade(float from, float to) {
  Log::Info("Fade");
  // With no duration the loop below does not run, and without this step the end value would never
  // be set.
  if (duration == 0) Step(to);
  for (float elapsed = 0; elapsed < duration;) {
    // Time is added before the step, so that an undisturbed fade does not stop short. Two seconds
    // in frames of 0.5 give the ratios 0.25, 0.5, 0.75 and 1.
    elapsed += Time::Delta();
    Step(Lerp(from, to, elapsed / duration));
    co_await EndOfFrame();
  }
  Log::Info("FadeComplete");
  FadeCompleteEvent.Raise();
}

void CameraFadeController::Step(float opacity) {
  Apply(opacity);
  FadeStepEvent.Raise(opacity);
}

void CameraFadeController::Apply(float opacity) {
  alpha = opacity;
  isFading = alpha > 0;
  if (!renderer) return;
  renderer->material->SetColor("_Color", {Vector3(fadeColor), alpha});
  renderer->SetEnabled(isFading);
}

}  // namespace tolm
