#pragma once

#include <functional>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Takes components through their callbacks, from creation to release. Private to the engine.
class Lifecycle {
 public:
  /// Runs `build`, holding back `OnCreate` of what it adds until it has returned.
  static void Build(const std::function<void()>& build);

  static void Attach(Component& component);
  /// After the object's own switch or its parent changed.
  static void UpdateActivity(SceneObject& object);
  static void UpdateRunning(Component& component);
  static void RequestLayout(Component& component);
  /// For the components of an object that moved, which skipped their frames until it did.
  static void ResumeFrames(SceneObject& object);

  static void RunFirstFrames();
  static void RunFrames();
  static void RunLateFrames();
  static void RunLayouts();

  static void TellPause(bool paused);
  static void TellFocus(bool focused);
  static void TellQuit();

  static void DestroyLater(SceneObject& object);
  static void DestroyLater(Component& component);
  /// Destroys the trees together, so that each `OnDestroy` still finds the others alive.
  static void DestroyNow(const std::vector<SceneObject*>& tops);
  static void DestroyWaiting();
  static void ReleaseDestroyed();

 private:
  static void Wake(const std::vector<Component*>& components);
  static void Propagate(SceneObject& object, std::vector<Component*>& changed);
  static void ListForFrames(Component& component);
  static void Finish(const std::vector<Component*>& components);
  static void TellAll(const std::function<void(Component&)>& tell);
  static void ForgetIdle();
};

}  // namespace tolm
