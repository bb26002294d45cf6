#pragma once

#include <vector>

#include "shell/legacy/controllers/AntiMovementMonitorDisablerController.h"

namespace tolm {

/// Hides the cursor of a controller that was put down, and later its model. A subclass knows the
/// cursors.
class AntiMovementHandler : public Component {
 public:
  /// So many models stay, however long they rest.
  int minimumSimultaneousControllers = 1;
  /// The first child of each is its model.
  std::vector<Ref<SceneObject>> controllerObjectsToDisable;

  void ObjectActivityStateChanged(const AntiMovementObject& objectThatChanged);
  int currentlyVisibleObjects() const;

  static void SetVisibilityOfMesh(bool enable, SceneObject& go) { go.SetActive(enable); }
  void SetVisibilityOfAllMeshes(bool enable) const;

 protected:
  void OnFirstFrame() override;
  virtual void SetVisibilityOfCursor(bool enable, SceneObject& go);

 private:
  void ShowController(std::size_t index, bool visible);

  std::vector<Ref<SceneObject>> renderObjectsForControllers;
  std::vector<bool> rendersObjectsVisible;
};

}  // namespace tolm
