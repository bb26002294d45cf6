#pragma once

#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Gives its scene the QA controls, in QA builds only.
class QAVisibilityManager : public Component {
 public:
  /// Stands where the manager does.
  ObjectTemplate qaObject;
  /// These stand where their templates put them in the world.
  std::vector<ObjectTemplate> qaObjects;

  static bool isQABuild();
  static bool CheckForQAFlag() { return false; }

 private:
  void OnCreate() override;
};

}  // namespace tolm
