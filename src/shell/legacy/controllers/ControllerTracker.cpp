/*
 * Checks the controller object, hides the crosshair if there is one, and then looks for a headset
 * once a second.
 */
#include "shell/legacy/controllers/ControllerTracker.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/input/Headset.h"

namespace tolm {

// Needs `controller` to be set. Both values are relative to its parent.
void ControllerTracker::ResetControllerTracking() const {
  controller->transform.SetLocalPosition({});
  controller->transform.SetLocalRotation({});
}

Routine ControllerTracker::StartUp() {
  if (!controller || !controller->ActiveSelf()) {
    Log::Warning("The controller object of " + Owner().name + " is missing or inactive");
    SetEnabled(false);
  }
  if (crosshair) crosshair->SetActive(false);
  while (!Headset::isPresent) co_await Seconds(1);
}

}  // namespace tolm
