#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "shell/helpers/Tween.h"

namespace tolm {

/// Installs its world's sky, water and logo when its object becomes active.
class SkyboxReplacer : public Component {
 public:
  MaterialPtr skyboxMaterial;
  MaterialPtr water;  ///< May be null.
  MaterialPtr logo;
  Ref<SceneObject> waterObj;  ///< May be empty.
  Ref<SceneObject> kavrinLogoObj;
  bool showWaterOnFadeIn = false;
  /// Whether the old sky fades to black and the new one out of it.
  bool animate = true;
  /// The tint last written.
  Color color{0.5f, 0.5f, 0.5f, 1};

  void ResetSkybox();
  void SetMaterial() const;
  /// 0 is black and 0.5 the sky as it is.
  void SetColor(float val);
  void SetLogo(float val) const { logo->SetFloat("_Multiply", val); }
  void LogoFadeIn();

 private:
  void OnEnable() override;
  Routine ResetWithAnimation();
  Routine FadeLogoInLater();

  Tween<float> fade{[this](float val) { SetColor(val); }, {}, 1};
  Tween<float> logoTween{[this](float val) { SetLogo(val); }, {}, 1};
};

}  // namespace tolm
