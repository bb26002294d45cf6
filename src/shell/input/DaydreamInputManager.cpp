/*
 * Turns the controller's touches, clicks and App button into the app-wide events of
 * `KavrinInputManager` whenever the input system reports an update. A touch is remembered where it
 * starts and tested as a swipe where it ends, while a released click gives `OnUp` and then one of
 * the two click events. Separately, showing the controller switches its renderers on and hands its
 * laser to the input module.
 */
#include "shell/input/DaydreamInputManager.h"

#include <utility>

#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/ui/pointer/LaserInputModule.h"
#include "shell/input/KavrinInputManager.h"

namespace tolm {

LaserInputModule& DaydreamInputManager::Module() {
  return KavrinInputManager::instance->eventSystem->Require<LaserInputModule>();
}

void DaydreamInputManager::OnFirstFrame() {
  BaseInputManager::OnFirstFrame();
  Module().SetEnabled(true);
  Input::ControllerUpdated.Subscribe(this, &DaydreamInputManager::InputUpdated);
  if (const auto* reticle = controllerPointer->GetInChildren<Reticle>(Inactive::Include)) {
    cursor = reticle->Owner();
  }
}

void DaydreamInputManager::InputUpdated() {
  if (!Input::Current().controllerConnected) return;
  const Vector2 touch = Input::Current().touchPosition;

  if (Input::WentDown(ControllerButton::Touch)) {
    m_MouseDownPosition = touch;
    KavrinInputManager::OnDown.Raise();
  }
  if (Input::WentUp(ControllerButton::Touch)) {
    m_MouseUpPosition = touch;
    DetectAndInvokeSwipe(m_MouseDownPosition, m_MouseUpPosition);
  }

  if (Input::ButtonWentUp("Fire1") || Input::WentUp(ControllerButton::Click)) {
    KavrinInputManager::OnUp.Raise();
    // Each release is measured against the one before it. With the default 0.3 s, releases at 1.0,
    // 1.2 and 1.9 s raise a click, a double click and a click.
    const float sinceLast = Time::Now() - std::exchange(m_LastMouseUpTime, Time::Now());
    if (sinceLast < m_DoubleClickTime) {
      KavrinInputManager::OnDoubleClick.Raise();
    } else {
      KavrinInputManager::OnClick.Raise();
    }
  }
  if (Input::WentDown(ControllerButton::App)) KavrinInputManager::OnCancel.Raise();
}

void DaydreamInputManager::SetControllerRenderingActive(bool active) {
  for (const auto& renderer : controllerRenderers) renderer->SetEnabled(active);
  // Hiding leaves the module's pointer as it was.
  if (active && controllerPointer) {
    Module().pointer = controllerPointer->GetInChildren<LaserPointer>(Inactive::Include);
  }
}

}  // namespace tolm
