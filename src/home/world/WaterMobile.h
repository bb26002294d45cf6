#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Slides the waves of its object's material, keeping the offsets small however long it runs.
class WaterMobile : public Component {
 private:
  void OnFrame() override;

  double seconds = 0;
};

}  // namespace tolm
