/*
 * Hands out idle objects in the order in which they came back and makes another when none is left,
 * so `initialSize` is no upper limit. Each named pool offers itself to a shared map on creation.
 */
#include "home/grid/SimpleObjectPoolManager.h"

#include <stdexcept>

namespace tolm {

SimpleObjectPoolManager* SimpleObjectPoolManager::GetInstance(const std::string& name) {
  const auto found = InstanceDict.find(name);
  return found == InstanceDict.end() ? nullptr : found->second.Get();
}

void SimpleObjectPoolManager::OnCreate() {
  if (poolName.empty()) throw std::logic_error("poolName not initialized! Pooling will fail!");
  // `emplace` keeps an existing entry, so the first pool of a name stays the one that is found.
  InstanceDict.emplace(poolName, this);
}

void SimpleObjectPoolManager::OnFirstFrame() {
  for (int i = 0; i < initialSize; ++i) pool.emplace_back(CreateNew());
}

void SimpleObjectPoolManager::OnDestroy() {
  // A later pool of the same name must not remove the first one's entry.
  if (GetInstance(poolName) == this) InstanceDict.erase(poolName);
}

SceneObject& SimpleObjectPoolManager::Aquire() {
  if (pool.empty()) return CreateNew();
  SceneObject& object = *pool.front();
  pool.pop_front();
  return object;
}

void SimpleObjectPoolManager::Release(SceneObject& object, bool setInactive) {
  if (setInactive) object.SetActive(false);
  object.SetParent(&Owner(), Keep::LocalPlacement);
  pool.emplace_back(object);
}

SceneObject& SimpleObjectPoolManager::CreateNew() {
  SceneObject& object = SceneObject::Instantiate(objectTemplate, &Owner());
  object.SetActive(false);
  return object;
}

}  // namespace tolm
