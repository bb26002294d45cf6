#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The water around the menu.
class Water : public Component {
 public:
  /// Asks for the simple mode, without reflection or refraction.
  static inline bool PerformanceLow = false;
};

}  // namespace tolm
