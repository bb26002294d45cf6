#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/Lifecycle.h"

namespace tolm {

SceneObject& Scene::Add(std::string objectName) {
  auto* object = new SceneObject(std::move(objectName));
  object->scene = this;
  roots.push_back(object);
  return *object;
}

void Scene::Clear() {
  // An `OnDestroy` may make new objects.
  while (!roots.empty()) Lifecycle::DestroyNow(std::vector(roots));
}

}  // namespace tolm
