#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Shows, and lets the pointer hit, only the part of the children that lies within its object's
/// rectangle. Of nested masks the innermost holds. A graphic that lies wholly outside is left out
/// before it is drawn or aimed at, so a long row behind a mask costs what shows of it.
class Mask : public Component {
 public:
  /// Whether the graphic of the mask's own object is drawn.
  bool showMaskGraphic = false;
  /// Promises that each object below draws only within its own rectangle, so that one lying wholly
  /// outside is skipped without a look at what is below it.
  bool skipsWholeChildren = false;
};

}  // namespace tolm
