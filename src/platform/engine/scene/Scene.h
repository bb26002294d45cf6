#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The objects that are loaded and unloaded together.
class Scene {
 public:
  explicit Scene(std::string name) : name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() { Clear(); }

  const std::string& Name() const { return name; }
  const std::vector<SceneObject*>& Roots() const { return roots; }
  /// Game time when it was loaded.
  float LoadedAt() const { return loadedAt; }

  /// A new, empty object at the top of this scene.
  SceneObject& Add(std::string objectName);

  /// Destroys every object.
  void Clear();

 private:
  friend class SceneObject;

  std::string name;
  float loadedAt = Time::Now();
  std::vector<SceneObject*> roots;  ///< Owned.
};

}  // namespace tolm
