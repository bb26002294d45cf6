#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

using BoolSceneEvent = SceneEvent<bool>;

/// Keeps its object active only while two switches are both on.
class MultiStateHandler : public Component {
 public:
  bool enableState1 = true;
  bool enableState2 = true;
  /// When the scene binds it, it gets the result and the object is left alone.
  BoolSceneEvent SetActiveEvent;

  void OnEvent1Enable(bool enable);
  void OnEvent2Enable(bool enable);
  void Evaluate() { SetObjectActive(enableState1 && enableState2); }
  virtual void SetObjectActive(bool isActive);

 private:
  void OnFirstFrame() override { Evaluate(); }
};

}  // namespace tolm
