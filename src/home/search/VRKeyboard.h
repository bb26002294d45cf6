#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The keyboard that is worked with the pointer.
class VRKeyboard : public Component {
 public:
  static inline Ref<VRKeyboard> Instance;
  static inline Event<> OnKeyboardClose;

  void Close() {
    Owner().SetActive(false);
    OnKeyboardClose.Raise();
  }
};

}  // namespace tolm
