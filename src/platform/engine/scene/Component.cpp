/*
 * Hands a component's requests on: changes of state, layouts and destruction to `Lifecycle`,
 * coroutines to `Routines`.
 */
#include "platform/engine/scene/Component.h"

#include "platform/engine/core/Faults.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/RunningRoutine.h"

namespace tolm {

Transform& Component::GetTransform() const { return owner->transform; }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  Lifecycle::UpdateRunning(*this);
}

RoutineHandle Component::Start(Routine routine) {
  // `Lifecycle::Finish` stops the routines before it calls `OnDisable` and `OnDestroy`, so one
  // started from there would escape that sweep.
  if (dying || !owner->ActiveInHierarchy()) {
    Log::Info(fmt::format("\"{}\" is inactive and starts no routine", owner->name));
    return {};
  }
  return Routines::Start(*this, std::move(routine), routines);
}

void Component::StopRoutines() {
  // This only marks them. Their frames stay until `Routines::ReleaseFinished`, so a routine may
  // stop itself this way.
  for (const RoutineHandle& routine : routines) routine.Stop();
  routines.clear();
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::RequestLayout() { Lifecycle::RequestLayout(*this); }

void Component::SkipFramesUntilMoved() {
  // Only a fresh transform hears when one above it moves.
  owner->transform.LocalToWorld();
  // `Lifecycle::ResumeFrames` clears both flags; enabling the component again clears only its own.
  skipsFrames = true;
  owner->hasSkippingComponents = true;
}

void ReportFault(const Component& component, const std::exception_ptr& exception) {
  Faults::Report(fmt::format("{} of \"{}\"", TypeName(typeid(component)), component.Owner().name),
                 exception);
}

}  // namespace tolm
