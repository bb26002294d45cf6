#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Tweens.h"

namespace tolm {

/// Moves the sun and recolours the sky as the scene opens, and again on the key P.
class SunAnimate : public Component {
 public:
  Ref<SceneObject> light;
  Ref<SceneObject> lightSourceRotation;
  Ref<SceneObject> lightDestinationRotation;
  float tweenTime = 10;
  Ease tweenType = Ease::Linear;
  Ease skyboxTweenType = Ease::Linear;
  MaterialPtr proceduralSkybox1;
  MaterialPtr proceduralSkybox2;
  MaterialPtr cloudsMaterial;
  Color srcColor;
  Color dstColor;

 private:
  void OnFirstFrame() override { Rise(); }
  void OnFrame() override;
  void Rise();
  void UpdateSky(float progress) const;

  int tween = 0;
  int skyboxTween = 0;
};

}  // namespace tolm
