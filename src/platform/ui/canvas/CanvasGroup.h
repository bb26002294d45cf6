#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Fades or switches off everything on and below its object at once.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace tolm
