/*
 * Small per-frame and start-up corrections to camera position, frame pacing and zoom range.
 */
#include "shell/legacy/headset/CameraFixes.h"

#include <algorithm>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/helpers/Global.h"

namespace tolm {

void MotionFix::OnLateFrame() {
  if (!CameraRenderMode::instance) return;
  GetTransform().SetPosition(CameraRenderMode::instance->GetTransform().Position());
}

void ForceVSync::OnFirstFrame() {
  Application::Pacing() = {.verticalSync = false, .targetFrameRate = 30};
}

Routine CameraOffsetFix::Run() {
  constexpr float kSettleSeconds = 2;
  // Counts from the app's clock, so an object that starts later is not moved.
  while (Time::Now() < kSettleSeconds) {
    co_await EndOfFrame();
    // A camera at (0, 1.5, 0) puts this object at (0, -1.5, 0).
    GetTransform().SetPosition(-MorpheusCamera->transform.LocalPosition());
  }
}

float CameraZoomModes::map(float oldMin, float oldMax, float newMin, float newMax, float oldVal) {
  // Needs newMin <= newMax: a reversed range of 1 to 0 gives 1 for every input.
  return std::max(std::min(Global::map(oldMin, oldMax, newMin, newMax, oldVal), newMax), newMin);
}

}  // namespace tolm
