#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Turns the film around the viewer as a finger slides sideways on the touchpad.
class VideoSwipe : public Component {
 public:
  /// With the film's yaw in degrees.
  static inline Event<float> OnSwipe;

  Ref<SceneObject> rotateObject;
  bool enableSwiping = true;
  float daydreamMultiplier = 90;  ///< Degrees for the touchpad's whole width.

  float Multiplier() const { return daydreamMultiplier; }
  bool ShouldAllowSwipe() const { return enableSwiping && !firstUpdate && x != 0; }
  static bool IsTouching();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void TurnTo(float yaw) const;

  float x = 0;
  bool firstUpdate = true;
  bool wasTouchingLastFrame = false;
};

}  // namespace tolm
