/*
 * Decides when each component callback runs. Changes of activity, enabling and attachment all end
 * in `UpdateRunning`, which compares the wanted state with `running` and calls `OnEnable` or
 * `OnDisable` only when they differ. What starts to run is queued for its first frame and listed
 * in `framed`, which the frame passes walk. Callbacks may change any of these lists while they are
 * being worked through, so the queues are swapped out before the calls and `framed` is walked by
 * index.
 */
#include "platform/engine/scene/Lifecycle.h"

#include <utility>

#include "platform/engine/scene/Scenes.h"

namespace tolm {
namespace {

int buildDepth = 0;
std::vector<Ref<Component>> built;
std::vector<Ref<Component>> awaitingFirstFrame;
std::vector<Ref<Component>> awaitingLayout;
std::vector<Component*> framed;

}  // namespace

void Lifecycle::Build(const std::function<void()>& build) {
  ++buildDepth;
  std::exception_ptr failure;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
  }
  // Only the outermost build wakes what was added; an inner one leaves it in `built`. This happens
  // even if `build` threw, and the exception goes on afterwards.
  if (--buildDepth == 0) {
    std::vector<Component*> components;
    for (const auto& component : std::exchange(built, {})) {
      // What is inactive by now is dropped here, and is woken by `UpdateActivity` once its object
      // becomes active.
      if (component && component->owner->activeInHierarchy) components.push_back(component.Get());
    }
    Wake(components);
  }
  if (failure) std::rethrow_exception(failure);
}

void Lifecycle::Attach(Component& component) {
  // A component added to a dying object is dying from the start, so `Wake` never creates it.
  component.dying = component.owner->dying;
  component.OnAttach();
  if (component.owner->activeInHierarchy) Wake({&component});
}

// Each of these was active when the batch began, and is created even if an earlier one's
// `OnCreate` hides it: a child must not miss what its parent announces while it is hidden.
void Lifecycle::Wake(const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (!component->created && !component->dying) {
      if (buildDepth > 0) {
        built.emplace_back(component);
        continue;
      }
      // Set before the call, so that an `OnCreate` which leads back into `Wake` is not run twice.
      component->created = true;
      Guarded(*component, [&] { component->OnCreate(); });
    }
    // Looks at the state afresh, since `OnCreate` may have disabled the component or hidden its
    // object.
    UpdateRunning(*component);
  }
}

void Lifecycle::UpdateActivity(SceneObject& object) {
  std::vector<Component*> changed;
  // The whole tree gets its new state before the first callback, so no callback sees it half
  // switched.
  Propagate(object, changed);
  if (object.activeInHierarchy) {
    Wake(changed);
    return;
  }
  for (Component* component : changed) {
    component->StopRoutines();
    UpdateRunning(*component);
  }
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Component*>& changed) {
  const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
  // Where the state stays the same, so does that of everything below. If a parent is switched on
  // above a child whose `activeSelf` is false, the child stays inactive and its subtree is not
  // visited.
  if (active == object.activeInHierarchy) return;
  object.activeInHierarchy = active;
  for (const auto& component : object.components) changed.push_back(component.get());
  for (SceneObject* child : object.children) Propagate(*child, changed);
}

void Lifecycle::UpdateRunning(Component& component) {
  const bool running = component.created && component.enabled && !component.dying &&
                       component.owner->activeInHierarchy;
  if (running == component.running) return;
  // Set before the callback, so that a nested call compares with the new state and does not repeat
  // it.
  component.running = running;
  if (!running) {
    Guarded(component, [&] { component.OnDisable(); });
    return;
  }
  // Disabling and enabling before the first frame queues the component twice; `started` makes
  // `RunFirstFrames` pass over the second entry.
  if (!component.started) awaitingFirstFrame.emplace_back(component);
  component.skipsFrames = false;
  ListForFrames(component);
  Guarded(component, [&] { component.OnEnable(); });
}

void Lifecycle::ListForFrames(Component& component) {
  // Both `has` flags start true and are cleared when the empty base callback runs, so a component
  // is listed at least until its callbacks have been tried.
  if (!component.listedForFrames && (component.hasOnFrame || component.hasOnLateFrame)) {
    component.listedForFrames = true;
    framed.push_back(&component);
  }
}

void Lifecycle::ResumeFrames(SceneObject& object) {
  object.hasSkippingComponents = false;
  for (const auto& component : object.components) {
    if (!std::exchange(component->skipsFrames, false)) continue;
    if (component->running) ListForFrames(*component);
  }
}

void Lifecycle::RequestLayout(Component& component) {
  if (!std::exchange(component.layoutRequested, true)) awaitingLayout.emplace_back(component);
}

void Lifecycle::RunFirstFrames() {
  // An `OnFirstFrame` may enable further components, and these get theirs in the same call.
  while (!awaitingFirstFrame.empty()) {
    for (const auto& waiting : std::exchange(awaitingFirstFrame, {})) {
      Component* component = waiting.Get();
      // `started` is set only if the component is running. One that was hidden meanwhile keeps it
      // false, and is queued again when it is next enabled.
      if (!component || !component->running || std::exchange(component->started, true)) continue;
      Guarded(*component, [&] { component->OnFirstFrame(); });
    }
  }
}

void Lifecycle::RunFrames() {
  // The count is fixed at the start, so what is listed during the pass waits for the next one.
  for (std::size_t i = 0, count = framed.size(); i < count; ++i) {
    Component& component = *framed[i];
    if (component.hasOnFrame && component.running && component.started && !component.skipsFrames) {
      Guarded(component, [&] { component.OnFrame(); });
    }
  }
}

void Lifecycle::RunLateFrames() {
  for (std::size_t i = 0, count = framed.size(); i < count; ++i) {
    Component& component = *framed[i];
    if (component.hasOnLateFrame && component.running && component.started &&
        !component.skipsFrames) {
      Guarded(component, [&] { component.OnLateFrame(); });
    }
  }
}

void Lifecycle::RunLayouts() {
  // One layout can call for another. The limit keeps two that disagree from hanging the frame.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds && !awaitingLayout.empty(); ++round) {
    for (const auto& waiting : std::exchange(awaitingLayout, {})) {
      Component* component = waiting.Get();
      if (!component) continue;
      // Cleared before the call, so that a request made inside `OnLayout` is queued for the next
      // round. What is still queued after the eighth round waits for the next call.
      component->layoutRequested = false;
      if (component->running) Guarded(*component, [&] { component->OnLayout(); });
    }
  }
}

void Lifecycle::ForgetIdle() {
  std::erase_if(framed, [](Component* component) {
    // The flag must match membership in `framed`, or `ListForFrames` would list a component twice
    // or not at all.
    component->listedForFrames = component->running && !component->skipsFrames &&
                                 (component->hasOnFrame || component->hasOnLateFrame);
    return !component->listedForFrames;
  });
}

void Lifecycle::TellAll(const std::function<void(Component&)>& tell) {
  for (Component* component : Scenes::FindAll<Component>()) {
    if (component->created && !component->dying) Guarded(*component, [&] { tell(*component); });
  }
}

void Lifecycle::TellPause(bool paused) {
  TellAll([&](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::TellFocus(bool focused) {
  TellAll([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::TellQuit() {
  TellAll([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace tolm
