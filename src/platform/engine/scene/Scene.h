#pragma once

#include <string>
#include <vector>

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

  /// A new, empty object at the top of this scene.
  SceneObject& Add(std::string objectName);

  /// Destroys every object.
  void Clear();

 private:
  friend class SceneObject;

  std::string name;
  std::vector<SceneObject*> roots;  ///< Owned.
};

}  // namespace tolm
