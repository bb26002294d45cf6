/*
 * Shows and hides controller models and their cursors as the monitor reports changes of state.
 * `OnFirstFrame` builds two lists parallel to `controllerObjectsToDisable`, so one index means the
 * same controller in all three, and their order must stay in step. An event for an object that is
 * not listed changes nothing.
 */
#include "shell/legacy/controllers/AntiMovementHandler.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace tolm {

void AntiMovementHandler::OnFirstFrame() {
  for (const auto& controller : controllerObjectsToDisable) {
    renderObjectsForControllers.emplace_back(controller->Children().at(0));
    rendersObjectsVisible.push_back(false);
  }
  if (const auto monitor = AntiMovementMonitorDisablerController::instance()) {
    monitor->OnObjectActivityStateChanged.Subscribe(
        this, &AntiMovementHandler::ObjectActivityStateChanged);
  }
}

void AntiMovementHandler::ObjectActivityStateChanged(const AntiMovementObject& objectThatChanged) {
  using enum AntiMovementObject::MovementState;
  for (std::size_t i = 0; i < renderObjectsForControllers.size(); ++i) {
    if (controllerObjectsToDisable[i] != objectThatChanged.obj) continue;
    switch (objectThatChanged.movementState) {
      case Moving:
        ShowController(i, true);
        break;
      case UnmovingAndConsideringDisabling:
        break;
      case UnmovingAndCursorShouldDisable:
        // Only the cursor goes. The model keeps its visible flag and still counts towards the
        // minimum.
        SetVisibilityOfCursor(false, *objectThatChanged.obj);
        break;
      case Disabled:
        // The count includes this controller. With a minimum of 1 and two models visible, the
        // first to rest is hidden because 2 > 1, and the second stays because 1 > 1 is false.
        if (currentlyVisibleObjects() > minimumSimultaneousControllers) ShowController(i, false);
        break;
    }
  }
}

void AntiMovementHandler::ShowController(std::size_t index, bool visible) {
  rendersObjectsVisible[index] = visible;
  renderObjectsForControllers[index]->SetActive(visible);
  SetVisibilityOfCursor(visible, *controllerObjectsToDisable[index]);
}

int AntiMovementHandler::currentlyVisibleObjects() const {
  return static_cast<int>(std::ranges::count(rendersObjectsVisible, true));
}

void AntiMovementHandler::SetVisibilityOfAllMeshes(bool enable) const {
  for (const auto& model : renderObjectsForControllers) SetVisibilityOfMesh(enable, *model);
}

// A subclass has to override this, as `ShowController` calls it on every change.
void AntiMovementHandler::SetVisibilityOfCursor(bool /*enable*/, SceneObject& /*go*/) {
  Log::Error("calling the base? WHAT? this should not happen.");
}

}  // namespace tolm
