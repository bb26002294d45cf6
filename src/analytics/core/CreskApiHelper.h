#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Tells analytics when the app quits or loses the focus.
class CreskApiHelper : public Component {
 private:
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace tolm
