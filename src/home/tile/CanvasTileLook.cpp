#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"

namespace tolm {
namespace {

/// The outline comes and goes in a tenth of a second.
constexpr float animationMultiplier = 10;

}  // namespace

void CanvasTile::SetAlpha(float val) {
  if (!rawImg) return;
  SetShader(ShaderStates::Transparent);
  lastFade = {};
  const Color color(1, 1, 1, std::max(2 * val - 1, 0.0f));
  mat->SetFloat("_Gradient", 0.5f);
  mat->SetFloat("_Visible", std::min(2 * val, 1.0f));
  mat->SetColor("_Color", color);
  OnColorAndGradientUpdated.Raise(color, -1, val);
}

void CanvasTile::SetAlphaAndGradient(float val, float gradient) {
  const Fade fade = gridItemSubmitted.Get() == this ? Fade{0, 0, 0} : Fade{val, gradient, 1};
  if (fade == lastFade) return;
  lastFade = fade;
  const Color color(1, 1, 1, fade.alpha);
  OnColorAndGradientUpdated.Raise(color, fade.gradient, fade.visible);
  mat->SetColor("_Color", color);
  mat->SetFloat("_Visible", fade.visible);
  mat->SetFloat("_Gradient", fade.gradient);
}

void CanvasTile::SetBrightness(float val) {
  if (Approximately(val, lastBrightness)) return;
  allowTileUpdate = true;
  lastBrightness = val;
  OnBrightnessUpdated.Raise(val);
  mat->SetFloat("_Brightness", val);
}

void CanvasTile::SetBrightnessTween(float from, float to) {
  Start(brightnessTween.tween(from, to));
  allowTileUpdate = true;
}

bool CanvasTile::SetTintSelectedOutline(float val, bool force) {
  if (!mat || (!force && Approximately(val, lastTintSelectedOutline))) return true;
  allowTileUpdate = true;
  lastTintSelectedOutline = val;
  if (val <= 0) {
    selectedShader = false;
    SetShader(ShaderStates::OpaqueNotSelected);
  } else if (!std::exchange(selectedShader, true)) {
    SetShader(ShaderStates::OpaqueSelected);
  }
  mat->SetFloat("_OutlineMix", val);
  return false;
}

void CanvasTile::SetTintTween(float from, float to) {
  originalTintTweenVal = from;
  targetTintVal = to;
  isTintTweening = true;
}

void CanvasTile::StepOutline() {
  lerpTime += Time::Delta() * animationMultiplier;
  if (SetTintSelectedOutline(Lerp(originalTintTweenVal, targetTintVal, lerpTime), false)) {
    SetTintSelectedOutline(targetTintVal, true);
    CompletedTintTween(false);
  }
}

void CanvasTile::CompletedTintTween(bool /*canceled*/) {
  lerpTime = 0;
  isTintTweening = false;
  allowTileUpdate = true;
}

void CanvasTile::SetShader(ShaderStates state) {
  const bool keepsOutline = currentShaderState == ShaderStates::OpaqueSelected && isSelected;
  if (!mat || state == currentShaderState || ignoreTileUpdate || keepsOutline) return;
  currentShaderState = state;
  mat->shader = state == ShaderStates::Transparent      ? transparentShader
                : state == ShaderStates::OpaqueSelected ? mobileShaderSelected
                                                        : mobileShader;
}

}  // namespace tolm
