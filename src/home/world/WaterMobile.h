#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Slides the waves of its object's material by the time since its scene was loaded, keeping the
/// offsets small however long it runs.
class WaterMobile : public Component {
 private:
  void OnFrame() override;
};

}  // namespace tolm
