#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Leaves the headset view when the phone's own back key is pressed.
class HandleDaydreamClosing : public Component {
 private:
  void OnFrame() override;
};

}  // namespace tolm
