#include "home/world/SkyboxReplacer.h"

#include <utility>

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
  SetMaterial();
  SetColor(kNeutralTint);
}

Routine SkyboxReplacer::ResetWithAnimation() {
  // Takes up a fade that was cut short where it stopped, or the sky would flash.
  float tint = Sky::Get() ? Sky::Get()->GetColor("_Tint").r : 0;
  if (Sky::Get() != skyboxMaterial) {
    const float seconds = tint / kNeutralTint;
    co_await fade.tween(std::exchange(tint, 0), 0, seconds);
  }
  SetMaterial();
  co_await fade.tween(tint, kNeutralTint);
}

void SkyboxReplacer::SetMaterial() const {
  Sky::Set(skyboxMaterial);
  if (!waterObj) return;
  waterObj->SetActive(showWaterOnFadeIn);
  if (!showWaterOnFadeIn) kavrinLogoObj->SetActive(false);
}

void SkyboxReplacer::SetColor(float val) const {
  if (water) water->SetFloat("_Multiply", 1 - 2 * val);
  if (Sky::Get()) Sky::Get()->SetColor("_Tint", {val, val, val, 1});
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
