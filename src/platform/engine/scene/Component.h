#pragma once

#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/Routine.h"
#include "platform/engine/scene/Transform.h"

namespace tolm {

class SceneObject;

/// A piece of behaviour on a scene object. Include "SceneObject.h" to write one.
///
/// The callbacks are private so that they are overridden but never chained to: the empty ones tell
/// the engine not to call again. A class whose subclasses extend a callback declares it protected.
class Component : public Object {
 public:
  /// Not available in the constructor; use `OnCreate`.
  SceneObject& Owner() const { return *owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);

  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// Runs the routine's first step now. It ends when this component is destroyed or its object is
  /// deactivated, and does not start on an inactive object.
  RoutineHandle Start(Routine routine);
  void StopRoutines();

  /// Removes this component alone, at the end of the frame.
  void Destroy();

 protected:
  /// Has `OnLayout` called once, before the next drawing.
  void RequestLayout();
  /// Stops `OnFrame` and `OnLateFrame` until the object moves, or it is enabled again: for a
  /// component that only follows where its object is, among thousands of others that stand still.
  void SkipFramesUntilMoved();

  /// Set by the constructor of what a canvas draws, so that objects can count them below them.
  bool isGraphic = false;

 private:
  friend class Lifecycle;
  friend class SceneObject;

  /// Once, when the object is first active, after everything built with it has been wired.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() { hasOnFrame = false; }
  virtual void OnLateFrame() { hasOnLateFrame = false; }
  virtual void OnLayout() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Whatever is destroyed along with this component is still alive here.
  virtual void OnDestroy() {}

  /// At once on being added, even to an inactive object or one that is still being built.
  virtual void OnAttach() {}
  virtual void OnParentChanged() {}
  /// A child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  SceneObject* owner = nullptr;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  bool hasOnFrame = true;
  bool hasOnLateFrame = true;
  bool listedForFrames = false;
  bool skipsFrames = false;
  bool layoutRequested = false;
};

/// Tells `Faults` of an exception that the component's code let escape.
void ReportFault(const Component& component, const std::exception_ptr& exception);

/// Runs code of a component so that what it throws is a fault rather than the caller's problem.
template <class Call>
void Guarded(const Component& component, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFault(component, std::current_exception());
  }
}

}  // namespace tolm
