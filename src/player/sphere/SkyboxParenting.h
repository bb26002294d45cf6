#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Keeps the sky turned as far as the film is.
class SkyboxParenting : public Component {
 private:
  void OnFirstFrame() override;
  void OnRotation(float yVal);
};

}  // namespace tolm
