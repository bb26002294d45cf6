/*
 * Keeps the tree of scene objects consistent while objects are added, moved and reordered. An
 * object is listed either among its parent's children or among its scene's roots, and Siblings
 * picks which. A move unlinks the object, sets its new parent or scene, then appends it to the new
 * list. Graphics counts and cached transforms are updated along the way, while Lifecycle handles
 * creation, activity and destruction.
 */
#include "platform/engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Scenes.h"

namespace tolm {

SceneObject& SceneObject::Create(std::string name) { return Scenes::Active().Add(std::move(name)); }

SceneObject& SceneObject::Instantiate(const ObjectTemplate& build, SceneObject* parent) {
  SceneObject& object = parent ? parent->AddChild("") : Create("");
  Lifecycle::Build([&] { build(object); });
  return object;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
  auto* child = new SceneObject(std::move(childName));
  child->parent = this;
  // A new child is active itself, so it is active in the hierarchy exactly when its parent is.
  child->activeInHierarchy = activeInHierarchy;
  children.push_back(child);
  NotifyChildrenChanged();
  return *child;
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &SceneObject::name);
  return found == children.end() ? nullptr : *found;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (dying || newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) {
    throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", name));
  }
  // Placement and home scene are read first, because Unlink clears the parent and scene that they
  // are worked out from.
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  Scene* home = Root().scene;

  Unlink();
  parent = newParent;
  if (!parent) scene = home ? home : &Scenes::Active();
  Siblings().push_back(this);
  if (parent) parent->CountGraphics(graphicsInTree);
  transform.Invalidate();

  for (const auto& component : components) component->OnParentChanged();
  // Only position and rotation are put back; the local scale stays as it is.
  if (keep == Keep::WorldPlacement) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  if (parent) parent->NotifyChildrenChanged();
  Lifecycle::UpdateActivity(*this);
}

int SceneObject::SiblingIndex() const {
  if (dying) return 0;
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (dying) return;
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The object is already out of the list, so the index counts the others: in A, B, C, moving A to
  // 1 gives B, A, C. Clamping lets a huge index mean last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (parent) parent->NotifyChildrenChanged();
  Lifecycle::UpdateActivity(*this);
}

void SceneObject::KeepAcrossScenes() {
  SceneObject& root = Root();
  if (root.dying) return;
  root.Unlink();
  root.scene = &Scenes::Kept();
  root.Siblings().push_back(&root);
}

void SceneObject::Destroy() { Lifecycle::DestroyLater(*this); }
void SceneObject::DestroyNow() { Lifecycle::DestroyNow({this}); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  if (component->isGraphic) CountGraphics(1);
  components.push_back(std::move(component));
  // Get also remembers that it found nothing, and that answer may be wrong now.
  ForgetLookups();
  Lifecycle::Attach(*components.back());
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent ? parent->children : scene->roots;
}

// The list is found through the parent or scene, so the object leaves it before either is cleared.
// The old parent's components are told last, once the link is gone.
void SceneObject::Unlink() {
  std::erase(Siblings(), this);
  scene = nullptr;
  if (!parent) return;
  parent->CountGraphics(-graphicsInTree);
  std::exchange(parent, nullptr)->NotifyChildrenChanged();
}

void SceneObject::CountGraphics(int change) {
  for (SceneObject* object = this; object && change != 0; object = object->parent) {
    // The parent's cached list changes only when a child's count crosses zero: going from 0 to 1
    // marks it stale, from 2 to 3 does not.
    const bool held = object->graphicsInTree > 0;
    object->graphicsInTree += change;
    if (object->parent && held != (object->graphicsInTree > 0)) {
      object->parent->childrenHoldingGraphicsStale = true;
    }
  }
}

const std::vector<SceneObject*>& SceneObject::ChildrenHoldingGraphics() const {
  // The flag is cleared as it is read, so the list is rebuilt once after a change and then reused.
  if (std::exchange(childrenHoldingGraphicsStale, false)) {
    childrenHoldingGraphics.clear();
    for (SceneObject* child : children) {
      if (child->graphicsInTree > 0) childrenHoldingGraphics.push_back(child);
    }
  }
  return childrenHoldingGraphics;
}

void SceneObject::NotifyChildrenChanged() {
  childrenHoldingGraphicsStale = true;
  for (const auto& component : components) component->OnChildrenChanged();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

}  // namespace tolm
