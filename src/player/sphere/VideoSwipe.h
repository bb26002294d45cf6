#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Turns the film around the viewer as a finger slides sideways on the touchpad.
class VideoSwipe : public Component {
 public:
  /// With the film's yaw in degrees.
  static inline Event<float> OnSwipe;

  bool enableSwiping = true;
  float daydreamMultiplier = 90;  ///< Degrees for the touchpad's whole width.
  Ref<SceneObject> rotateObject;

  float Multiplier() const { return daydreamMultiplier; }
  bool ShouldAllowSwipe() const { return enableSwiping && !firstUpdate && x != 0; }
  static bool IsTouching();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float sphereRotation = 0;  ///< The yaw that the swipe under way aims at.
  bool firstUpdate = true;
  bool swiping = false;
  float speed = 0.1f;
  float lastX = 0;
  // Both name the rotated object, whose world rotation its local one thus becomes.
  const Transform* from = nullptr;
  Transform* to = nullptr;
  float x = 0;
  float deltaX = 0;
  bool wasTouchingLastFrame = false;
};

}  // namespace tolm
