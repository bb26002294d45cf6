/*
 * Measures a smoothed frame time and shows it as frames per second, and lets a manager show or
 * hide such an overlay. FPSCounter decides at creation whether to stay; FPSManager finds an
 * overlay by its IFpsCounter marker.
 */
#include "shell/qa/FPSCounter.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/qa/QAVisibilityManager.h"

namespace tolm {

void FPSCounter::OnCreate() {
  const bool wanted = QAVisibilityManager::isQABuild() ? Preferences().GetInt(Key) == 1
                                                       : Application::Info().isDebugBuild;
  if (wanted) {
    BecomeSingleton(instance, *this);
  } else {
    Owner().DestroyNow();
  }
}

void FPSCounter::OnFirstFrame() {
  CameraRigDefault::OnNewCameraRig.Subscribe(this, &FPSCounter::OnNewCamera);
}

void FPSCounter::OnNewCamera(const CameraRigDefault& cam) const {
  if (auto* canvas = Owner().GetInChildren<Canvas>()) canvas->eventCamera = cam.CenterCamera;
}

void FPSCounter::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  counter += Time::Delta();
  // Each frame moves the average a tenth of the way to the new time: from 0.020, one frame of
  // 0.030 gives 0.021.
  deltaTime = Lerp(deltaTime, Time::Delta(), kSmoothing);
  // The second test guards the division below. It leaves counter running, so the text is updated
  // on the first later frame with a positive average.
  if (counter < secondsPerUpdate || deltaTime <= 0) return;
  counter = 0;
  FpsOverlay->SetText(std::to_string(static_cast<long long>(1 / deltaTime)));
}

void FPSManager::OnCreate() { BecomeSingleton(instance, *this); }

void FPSManager::OnFirstFrame() {
  if (activeFPSCounter) return;
  for (Component* component : Scenes::FindAll<Component>()) {
    // A cast across to a second base class, as IFpsCounter is not itself a Component.
    if (!dynamic_cast<IFpsCounter*>(component)) continue;
    activeFPSCounter = component->Owner();
    return;
  }
}

void FPSManager::Show(bool shown) const {
  if (activeFPSCounter) activeFPSCounter->SetActive(shown);
}

}  // namespace tolm
