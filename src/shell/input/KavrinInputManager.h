#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "shell/flow/StateController.h"

namespace tolm {

class BaseInputManager;

/// The controller as app-wide events. They are raised while a dialog shows too.
class KavrinInputManager : public Component {
 public:
  enum class SwipeDirection { Up, Down, Left, Right, Pending, None };

  static inline Ref<KavrinInputManager> instance;

  /// Whether the controller's model is to be shown.
  using VisibilityChanged = Event<bool>;
  static inline VisibilityChanged OnVisiblityChanged;
  static inline Event<SwipeDirection> SwipeAction;
  /// A finger touches the touchpad.
  static inline Event<> OnDown;
  /// The touchpad button is released; one of the two clicks follows.
  static inline Event<> OnUp;
  static inline Event<> OnClick;
  static inline Event<> OnDoubleClick;
  /// The App button.
  static inline Event<> OnCancel;

  /// Carries the event system and the laser's input module.
  Ref<SceneObject> eventSystem;

  bool RenderController() const { return _renderController; }
  void SetRenderController(bool value);

  /// Where the pointer's reticle is; null until the first frame.
  Transform* Cursor() const;

  void OnStateChanged(StateController::eState state);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<BaseInputManager> inputManager;
  bool _renderController = true;
};

}  // namespace tolm
