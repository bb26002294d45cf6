#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Base of the components that read one kind of controller for `KavrinInputManager`.
class BaseInputManager : public Component {
 public:
  /// Activated on the first frame.
  Ref<SceneObject> Controls;
  Ref<SceneObject> cursor;
  /// How far a swipe's direction, a unit vector, may stray from an axis.
  float m_SwipeWidth = 0.3f;
  float m_DoubleClickTime = 0.3f;
  bool enableSwipes = true;

  virtual void OnVisibilityChanged(bool /*visibility*/) {}

  /// Raises a swipe if the finger moved far and straight enough. Touchpad y grows downwards.
  void DetectAndInvokeSwipe(Vector2 down, Vector2 up) const;

 protected:
  void OnFirstFrame() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tolm
