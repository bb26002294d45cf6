/*
 * Swaps the sky when the object is enabled, at once or through black, while the logo fades in a
 * second later for a world with water and fades out for one without.
 */
#include "home/world/SkyboxReplacer.h"

#include "platform/engine/graphics/Camera.h"

namespace tolm {
namespace {
constexpr float kNeutralTint = 0.5f;
}

void SkyboxReplacer::OnEnable() {
  ResetSkybox();
  Start(showWaterOnFadeIn ? FadeLogoInLater() : logoTween.tween(1, 0));
}

void SkyboxReplacer::ResetSkybox() {
  if (animate) {
    Start(ResetWithAnimation());
    return;
  }
  color = Color(kNeutralTint, kNeutralTint, kNeutralTint, 1);
  SetMaterial();
  SetColor(kNeutralTint);
}

Routine SkyboxReplacer::ResetWithAnimation() {
  co_await fade.tween(kNeutralTint, 0);
  // Swapped while the old sky is black; the new material then needs the black tint itself before
  // it fades up.
  SetMaterial();
  SetColor(0);
  co_await fade.tween(0, kNeutralTint);
}

void SkyboxReplacer::SetMaterial() const {
  Sky::Set(skyboxMaterial);
  if (!waterObj) return;
  waterObj->SetActive(showWaterOnFadeIn);
  if (!showWaterOnFadeIn) kavrinLogoObj->SetActive(false);
}

void SkyboxReplacer::SetColor(float val) {
  // The water runs opposite to the sky: 1 at black, 0 at the neutral 0.5.
  if (water) water->SetFloat("_Multiply", 1 - 2 * val);
  color = Color(val, val, val, color.a);
  if (Sky::Get()) Sky::Get()->SetColor("_Tint", color);
}

Routine SkyboxReplacer::FadeLogoInLater() {
  co_await Seconds(1);
  LogoFadeIn();
}

void SkyboxReplacer::LogoFadeIn() {
  Start(logoTween.tween(0, 1));
  kavrinLogoObj->SetActive(true);
}

}  // namespace tolm
