#pragma once

#include <array>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// One watched controller. Its "positions" are Euler angles in degrees, and its times unscaled.
struct AntiMovementObject {
  enum class MovementState {
    Moving,
    UnmovingAndConsideringDisabling,
    UnmovingAndCursorShouldDisable,
    Disabled,
  };

  static constexpr int frameCacheMaxCount = 60;

  Ref<SceneObject> obj;
  float disableIfMovementLessThanThisValue = 0.05f;
  float enableIfMovementGreaterThanThisValue = 0.5f;
  // Both count from when the controller came to rest.
  float disableFullyTimeThreshold = 20;
  float disableCursorTimeThreshold = 5;

  /// Trails the real angles by about a fifth of a second.
  Vector3 lastPosition;
  Vector3 deltaPosition;
  float timeCachedWhenUnmoving = 0;
  MovementState movementState = MovementState::Disabled;
  /// A ring of the last frames, with 1 for each in which it moved.
  std::array<int, frameCacheMaxCount> frameCacheOfInactivity{};
  int frameCacheIndexPointer = 0;
  float frameCacheAverage = 0;
  bool initializedFirstTime = false;
};

/// Notices when a controller is put down, and when it is picked up again.
class AntiMovementMonitorDisablerController : public Component {
 public:
  using ObjectActivityStateChanged = Event<const AntiMovementObject&>;

  static Ref<AntiMovementMonitorDisablerController> instance() { return _instance; }

  std::vector<AntiMovementObject> trackedObjects;
  ObjectActivityStateChanged OnObjectActivityStateChanged;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Watch(AntiMovementObject& tracked) const;
  void WhileStill(AntiMovementObject& tracked) const;
  void Enter(AntiMovementObject& tracked, AntiMovementObject::MovementState state) const;

  static inline Ref<AntiMovementMonitorDisablerController> _instance;
};

}  // namespace tolm
