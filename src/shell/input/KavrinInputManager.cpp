/*
 * Holds the shared instance, finds the component that reads the controller, and derives from the
 * app's state whether the controller's model is shown.
 */
#include "shell/input/KavrinInputManager.h"

#include "platform/engine/scene/Singleton.h"
#include "shell/input/BaseInputManager.h"

namespace tolm {

void KavrinInputManager::OnCreate() { BecomeSingleton(instance, *this); }

void KavrinInputManager::OnFirstFrame() {
  inputManager = Owner().GetInChildren<BaseInputManager>();
  StateController::OnStateChanged.Subscribe(this, &KavrinInputManager::OnStateChanged);
}

void KavrinInputManager::SetRenderController(bool value) {
  if (value == _renderController) return;
  // Handlers run before the field changes, so `RenderController()` still gives them the old value.
  OnVisiblityChanged.Raise(value);
  _renderController = value;
}

Transform* KavrinInputManager::Cursor() const {
  return inputManager && inputManager->cursor ? &inputManager->cursor->transform : nullptr;
}

void KavrinInputManager::OnStateChanged(StateController::eState state) {
  using enum StateController::eState;
  // These two states keep whatever visibility the state before them had set.
  if (state == KEYBOARD || state == QA_MENU) return;
  SetRenderController(state != HMDStartup && state != VIDEO_PLAYBACK && state != TRANSITION_SCENE);
}

}  // namespace tolm
