#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace tolm {

class Scene;

/// Fills a fresh object with children and components; see `SceneObject::Instantiate`.
using ObjectTemplate = std::function<void(SceneObject&)>;

enum class Inactive { Skip, Include };
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of a scene. It owns its transform, its children and its components.
///
/// Pointers and references that it hands out are good until the end of the frame, even when their
/// target is destroyed meanwhile. To hold one for longer, put it in a `Ref`.
class SceneObject final : public Object {
 public:
  /// A new, empty object at the top of the active scene.
  static SceneObject& Create(std::string name);

  /// A new object made by `build`. Its components get `OnCreate` once all of it is built.
  static SceneObject& Instantiate(const ObjectTemplate& build, SceneObject* parent = nullptr);

  ~SceneObject() override;

  std::string name;
  Transform transform{*this};
  int layer = 0;

  SceneObject& AddChild(std::string childName);
  SceneObject* Parent() const { return parent; }
  SceneObject& Root();
  /// The scene that its top object is in.
  Scene* OwningScene() { return Root().scene; }
  /// Copy the list before walking it with code that adds, moves or destroys children.
  const std::vector<SceneObject*>& Children() const { return children; }
  /// The children, in order, with something that a canvas draws on them or below them, active or
  /// not. A canvas passes over thousands of empty ones without reading them.
  const std::vector<SceneObject*>& ChildrenHoldingGraphics() const;
  SceneObject* FindChild(std::string_view childName) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;
  /// Null makes it a top object of the scene that it is in.
  void SetParent(SceneObject* newParent, Keep keep);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  /// Lets this object's whole tree outlive scene loads.
  void KeepAcrossScenes();

  /// Destroys the object with all below it at the end of the frame.
  void Destroy();
  /// Destroys it before returning; safe from inside its own callbacks and routines.
  void DestroyNow();

  /// While a scene or template is being built the component gets `OnCreate` afterwards, so that
  /// its fields can be set first. At any other time it gets it at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Get() const {
    // Canvases ask every object of theirs for the same few types twice a frame.
    const std::type_info& type = typeid(T);
    for (const Lookup& lookup : lookups) {
      if (lookup.type == &type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& component : components) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    lookups[lookupsMade++ % lookups.size()] = {&type, found};
    return found;
  }

  /// As `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    AppendAll(all);
    return all;
  }

  /// Searches this object, then those above it.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
  }

  /// Searches this object, then depth first those below it.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* found = Get<T>()) return found;
    for (const SceneObject* child : children) {
      if (!child->activeSelf && inactive == Inactive::Skip) continue;
      if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    AppendTree(all, inactive);
    return all;
  }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class Transform;

  explicit SceneObject(std::string name) : name(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  void Unlink();
  void NotifyChildrenChanged();
  /// Adds to the count of graphics of this object and of all above it.
  void CountGraphics(int change);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  template <class T>
  void AppendAll(std::vector<T*>& all) const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }

  template <class T>
  void AppendTree(std::vector<T*>& all, Inactive inactive) const {
    AppendAll(all);
    for (const SceneObject* child : children) {
      if (child->activeSelf || inactive == Inactive::Include) child->AppendTree(all, inactive);
    }
  }

  /// The answers of `Get`, until a component comes or goes.
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  void ForgetLookups() { lookups = {}; }

  Scene* scene = nullptr;  ///< Set on top objects only.
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;  ///< Owned; plain pointers so that callers can walk them.
  std::vector<std::unique_ptr<Component>> components;
  /// Kept inside the object, where a walk over many of them finds them at hand; the oldest answer
  /// makes way for a new one.
  mutable std::array<Lookup, 6> lookups{};
  mutable unsigned lookupsMade = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool dying = false;
  /// Graphics on this object and below it.
  int graphicsInTree = 0;
  mutable std::vector<SceneObject*> childrenHoldingGraphics;
  mutable bool childrenHoldingGraphicsStale = false;
  /// A component waits for the object to move; see `Component::SkipFramesUntilMoved`.
  bool hasSkippingComponents = false;
};

/// Hands `active` to the handlers that a scene bound to `relay`, or sets `object` active when it
/// bound none: a scene may take over what such a component shows and hides.
inline void SetActiveOrRelay(SceneObject& object, const SceneEvent<bool>& relay, bool active) {
  if (relay.IsBound()) {
    relay.Raise(active);
  } else {
    object.SetActive(active);
  }
}

}  // namespace tolm
