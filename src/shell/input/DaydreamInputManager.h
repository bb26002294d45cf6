#pragma once

#include <vector>

#include "platform/engine/graphics/Drawable.h"
#include "shell/input/BaseInputManager.h"

namespace tolm {

class LaserInputModule;

/// Reads the controller with the touchpad and the laser.
class DaydreamInputManager : public BaseInputManager {
 public:
  /// Holds the laser pointer and its reticle.
  Ref<SceneObject> controllerPointer;
  std::vector<Ref<Drawable>> controllerRenderers;

  void InputUpdated();
  void OnVisibilityChanged(bool visibility) override { SetControllerRenderingActive(visibility); }
  void SetControllerRenderingActive(bool active);

 private:
  void OnFirstFrame() override;
  static LaserInputModule& Module();
};

}  // namespace tolm
