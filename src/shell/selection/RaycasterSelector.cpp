/*
 * Prepares a canvas for the headset pointer: it supplies a missing event camera on creation, picks
 * the enabled raycaster each time the component is enabled, and from then until OnDisable lets
 * error events switch that raycaster.
 */
#include "shell/selection/RaycasterSelector.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/headset/CameraRigDefault.h"

namespace tolm {

Canvas& RaycasterSelector::TheCanvas() {
  if (!m_Canvas) m_Canvas = Owner().Require<Canvas>();
  return *m_Canvas;
}

void RaycasterSelector::OnCreate() {
  Canvas& canvas = TheCanvas();
  if (canvas.eventCamera) return;
  Log::Info(
      "Canvas does not have an event camera attached. Attaching CameraRigDefault.CenterCamera as "
      "default.");
  if (const auto* rig = Scenes::Find<CameraRigDefault>()) canvas.eventCamera = rig->CenterCamera;
}

void RaycasterSelector::OnEnable() {
  // A canvas without a PointerRaycaster keeps its raycasters as they are, since switching off the
  // others would leave it with no input.
  if (const PointerRaycaster* chosen = GetPlatformRaycaster()) {
    for (auto* raycaster : Owner().GetAll<GraphicRaycaster>()) {
      raycaster->SetEnabled(raycaster == chosen);
    }
  }
  ErrorSystem::ErrorEvent.Subscribe(this, &RaycasterSelector::GotErrorSoDisableInput);
  ErrorSystem::ErrorClosedEvent.Subscribe(this, &RaycasterSelector::ErrorCompletedSoEnableInput);
}

void RaycasterSelector::OnDisable() {
  ErrorSystem::ErrorEvent.Unsubscribe(this);
  ErrorSystem::ErrorClosedEvent.Unsubscribe(this);
}

void RaycasterSelector::FollowDialog(bool on) const {
  PointerRaycaster* raycaster = GetActiveRaycaster();
  // The events arrive whatever `disableOnError` says; the flag is tested here, so it can change
  // while subscribed.
  if (disableOnError && raycaster) raycaster->SetEnabled(on);
}

}  // namespace tolm
