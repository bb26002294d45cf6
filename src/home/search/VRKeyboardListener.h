#pragma once

#include <utility>

#include "home/search/VRKeyboard.h"

namespace tolm {

/// Hides its object, or tells the scene's listeners to, while the keyboard is open.
class VRKeyboardListener : public Component {
 public:
  SceneEvent<bool> SetActiveEvent;

  void SetActive(bool isActive) const { SetActiveOrRelay(Owner(), SetActiveEvent, isActive); }

 private:
  void OnFirstFrame() override {
    VRKeyboard::OnKeyboardOpen.Subscribe(this, [this] {
      SetActive(false);
      previousState = true;
    });
    VRKeyboard::OnKeyboardClose.Subscribe(this, [this] {
      if (std::exchange(previousState, false)) SetActive(true);
    });
  }

  bool previousState = false;  ///< Whether this listener did the hiding.
};

}  // namespace tolm
