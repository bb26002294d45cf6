/*
 * Compares each controller's angles with a trailing copy of them every frame and steps it through
 * four states. Stillness leads from `Moving` by way of the two unmoving states to `Disabled`, and
 * one large enough movement leads straight back to `Moving`. Each change is raised as an event,
 * which handlers use to show or hide things.
 */
#include "shell/legacy/controllers/AntiMovementMonitorDisablerController.h"

#include <numeric>

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Singleton.h"

namespace tolm {
namespace {

using enum AntiMovementObject::MovementState;

/// A controller has come to rest when it moved in a smaller share of the last frames.
constexpr float kRestingShare = 0.1f;
// Since the copy closes the gap at this rate, a steady turn leaves a gap of about a fifth of its
// speed: 2.5 degrees per second gives 0.5 degrees.
constexpr float kCatchUpPerSecond = 5;

}  // namespace

void AntiMovementMonitorDisablerController::OnCreate() {
  if (!BecomeSingleton(_instance, *this)) return;
  for (AntiMovementObject& tracked : trackedObjects) {
    tracked.frameCacheIndexPointer = 0;
    tracked.movementState = Disabled;
    tracked.frameCacheOfInactivity.fill(1);
    tracked.initializedFirstTime = false;
  }
}

void AntiMovementMonitorDisablerController::OnFrame() {
  for (AntiMovementObject& tracked : trackedObjects) {
    // The monitor outlives the scene, and a controller may not.
    if (tracked.obj) Watch(tracked);
  }
}

void AntiMovementMonitorDisablerController::Watch(AntiMovementObject& tracked) const {
  const Vector3 angles = tracked.obj->transform.LocalEulerAngles();
  // An angle of exactly zero is no real reading yet.
  if (!tracked.initializedFirstTime && angles.x != 0 && angles.y != 0 && angles.z != 0) {
    tracked.lastPosition = angles;
    tracked.initializedFirstTime = true;
  }
  tracked.deltaPosition = tracked.lastPosition - angles;
  const float movement = glm::length(tracked.deltaPosition);

  auto& ring = tracked.frameCacheOfInactivity;
  const bool still = movement < tracked.disableIfMovementLessThanThisValue;
  if (still) {
    // Movement between the two thresholds does neither: it is recorded as movement in the ring,
    // but the state stays and the resting time runs on.
    WhileStill(tracked);
  } else if (tracked.movementState != Moving &&
             movement > tracked.enableIfMovementGreaterThanThisValue) {
    // Drops the zeros gathered at rest. Otherwise the average would still be low, and the next
    // still frame would end `Moving` at once.
    ring.fill(1);
    Enter(tracked, Moving);
  }

  constexpr int kLength = AntiMovementObject::frameCacheMaxCount;
  tracked.frameCacheIndexPointer = (tracked.frameCacheIndexPointer + 1) % kLength;
  ring[tracked.frameCacheIndexPointer] = still ? 0 : 1;
  tracked.frameCacheAverage = std::accumulate(ring.begin(), ring.end(), 0.0f) / (kLength - 1);
  tracked.lastPosition = Lerp(tracked.lastPosition, angles, Time::Delta() * kCatchUpPerSecond);
}

void AntiMovementMonitorDisablerController::WhileStill(AntiMovementObject& tracked) const {
  const float rested = Time::Unscaled() - tracked.timeCachedWhenUnmoving;
  switch (tracked.movementState) {
    case Moving:
      // Five ones in the ring give 5 / 59, about 0.085, and count as rest; six give about 0.102
      // and do not. After a pick-up this takes at least 55 still frames.
      if (tracked.frameCacheAverage >= kRestingShare) break;
      tracked.timeCachedWhenUnmoving = Time::Unscaled();
      Enter(tracked, UnmovingAndConsideringDisabling);
      break;
    case UnmovingAndConsideringDisabling:
      if (rested > tracked.disableCursorTimeThreshold) {
        Enter(tracked, UnmovingAndCursorShouldDisable);
      }
      break;
    case UnmovingAndCursorShouldDisable:
      if (rested > tracked.disableFullyTimeThreshold) Enter(tracked, Disabled);
      break;
    case Disabled:
      break;
  }
}

void AntiMovementMonitorDisablerController::Enter(AntiMovementObject& tracked,
                                                  AntiMovementObject::MovementState state) const {
  // Set before the event is raised, because handlers read the new state from the object.
  tracked.movementState = state;
  OnObjectActivityStateChanged.Raise(tracked);
}

}  // namespace tolm
