#pragma once

#include <queue>
#include <string>

#include "platform/ui/text/Text.h"

namespace tolm {

/// Shows one-line messages in front of the viewer, one after another, without blocking anything.
class ToastError : public Component {
 public:
  static inline Ref<ToastError> instance;

  Ref<SceneObject> ToastUI;
  Ref<Text> text;

  /// Dropped when there is no toast component.
  static void Toast(std::string message);

 private:
  void OnFirstFrame() override;

  void ShowToast(std::string message);
  void next();
  Routine ToastStart(std::string message, float duration);

  Vector3 startingPosition;
  std::queue<std::string> queue;
  /// A toast is on screen or in the gap after it.
  static inline bool isVisible = false;
};

}  // namespace tolm
