/*
 * Destroys objects and components in two stages. `DestroyLater` only queues; `DestroyWaiting`
 * empties the queues, runs the last callbacks through `Finish` and moves the dead to lists that
 * keep their memory. `ReleaseDestroyed` then frees them. An `OnDestroy` may doom more, so the
 * queues are worked through until both are empty.
 */
#include <algorithm>
#include <utility>

#include "platform/engine/scene/Lifecycle.h"

namespace tolm {
namespace {

std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

// The dead keep their memory until the frame ends, because their own code may still be running.
std::vector<std::unique_ptr<SceneObject>> deadObjects;
std::vector<std::unique_ptr<Component>> deadComponents;

}  // namespace

void Lifecycle::DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::Finish(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // Marked for the whole batch before any callback: `dying` makes `UpdateRunning` turn each one
    // off and keeps it from starting new routines.
    component->dying = true;
    component->StopRoutines();
  }
  for (Component* component : components) UpdateRunning(*component);
  for (Component* component : components) {
    if (component->created) Guarded(*component, [&] { component->OnDestroy(); });
  }
  // A pass of its own, since a component that died earlier would be missing for the `OnDestroy` of
  // the others.
  for (Component* component : components) component->Die();
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& tops) {
  std::vector<SceneObject*> objects;
  std::vector<Component*> components;
  const std::function<void(SceneObject*)> gather = [&](SceneObject* object) {
    // An object given twice, or given along with one above it, is gathered once.
    if (std::exchange(object->dying, true)) return;
    objects.push_back(object);
    for (const auto& component : object->components) {
      if (!component->dying) components.push_back(component.get());
    }
    std::ranges::for_each(object->children, gather);
  };
  std::ranges::for_each(tops, gather);

  Finish(components);
  for (SceneObject* object : objects) {
    object->Die();
    deadObjects.emplace_back(object);
    // Only the top of a dead tree leaves its parent or scene; those below stay linked to their
    // dying parents.
    if (!object->parent || !object->parent->dying) object->Unlink();
  }
}

void Lifecycle::DestroyWaiting() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const auto& doomed : std::exchange(doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      Finish({component});
      auto& siblings = component->owner->components;
      const auto owned = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Moved out before the erase, which would otherwise free the component at once.
      deadComponents.push_back(std::move(*owned));
      siblings.erase(owned);
      if (component->isGraphic) component->owner->CountGraphics(-1);
      component->owner->ForgetLookups();
    }
    for (const auto& doomed : std::exchange(doomedObjects, {})) {
      if (doomed) DestroyNow({doomed.Get()});
    }
  }
}

void Lifecycle::ReleaseDestroyed() {
  // Whatever was put under an object after its death goes with it.
  for (std::size_t i = 0; i < deadObjects.size(); ++i) {
    // Children that died with the object are still listed, but `DestroyNow` skips them as dying.
    // Newly dead ones are appended to `deadObjects`, so this loop reaches them too.
    if (!deadObjects[i]->children.empty()) DestroyNow(deadObjects[i]->children);
  }
  // `framed` holds plain pointers, so the dead must leave it before their memory goes.
  ForgetIdle();
  deadComponents.clear();
  deadObjects.clear();
}

}  // namespace tolm
