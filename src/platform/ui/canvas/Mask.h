#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Shows, and lets the pointer hit, only the part of the children that lies within its object's
/// rectangle. Of nested masks the innermost holds.
class Mask : public Component {
 public:
  /// Whether the graphic of the mask's own object is drawn.
  bool showMaskGraphic = false;
};

}  // namespace tolm
