#pragma once

#include <deque>
#include <map>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Keeps objects made from one template for reuse, under a name by which others find it.
class SimpleObjectPoolManager : public Component {
 public:
  std::string poolName;
  ObjectTemplate objectTemplate;
  int initialSize = 0;

  /// Null when there is no pool of that name.
  static SimpleObjectPoolManager* GetInstance(const std::string& name);

  /// An idle object or a new one, inactive and still under the pool.
  SceneObject& Aquire();
  void Release(SceneObject& object, bool setInactive);
  SceneObject& CreateNew();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  static inline std::map<std::string, Ref<SimpleObjectPoolManager>> InstanceDict;
  std::deque<Ref<SceneObject>> pool;
};

}  // namespace tolm
