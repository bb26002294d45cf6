#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Readies the object of a tracked controller, which takes the place of the crosshair.
class ControllerTracker : public Component {
 public:
  Ref<SceneObject> controller;
  Ref<SceneObject> crosshair;

  void ResetControllerTracking() const;
  /// Only a console has a pad to register.
  void RegisterPadController() const {}

 private:
  void OnFirstFrame() override { Start(StartUp()); }
  Routine StartUp();
};

}  // namespace tolm
