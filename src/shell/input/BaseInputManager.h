#pragma once

#include "shell/input/KavrinInputManager.h"

namespace tolm {

/// Base of the components that read one kind of controller for `KavrinInputManager`.
class BaseInputManager : public Component {
 public:
  /// Activated on the first frame.
  Ref<SceneObject> Controls;
  /// How far a swipe's direction, a unit vector, may stray from an axis.
  float m_SwipeWidth = 0.3f;
  float m_DoubleClickTime = 0.3f;
  bool enableSwipes = true;
  // The last touch, and what was made of it.
  Vector2 m_MouseDownPosition{0};
  Vector2 m_MouseUpPosition{0};
  float m_LastMouseUpTime = 0;
  Vector2 swipeData{0};
  float distance = 0;
  KavrinInputManager::SwipeDirection swipeDir = KavrinInputManager::SwipeDirection::None;
  Ref<SceneObject> cursor;

  virtual void OnVisibilityChanged(bool /*visibility*/) {}

  /// Raises a swipe if the finger moved far and straight enough. Touchpad y grows downwards.
  void DetectAndInvokeSwipe(Vector2 down, Vector2 up);

 protected:
  void OnFirstFrame() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tolm
