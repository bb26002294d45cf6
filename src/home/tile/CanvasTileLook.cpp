/*
 * Writes a tile's fade, brightness and outline to its material. Changes of colour, gradient and
 * brightness are also raised as events, so that the graphics following the tile change with it,
 * and the last values are kept to skip repeated writes. A new brightness or outline raises
 * allowTileUpdate, which lets LayOut run again. An outline tween is set up by SetTintTween,
 * advanced by StepOutline and closed by CompletedTintTween.
 */
#include "home/tile/CanvasTile.h"
#include "platform/engine/core/Time.h"

namespace tolm {

// Fades in two halves: at 0.25 the visibility is 0.5 and the colour's alpha still 0, at 0.75 the
// visibility is 1 and the alpha 0.5.
void CanvasTile::SetAlpha(float val) {
  if (!rawImg) return;
  SetShader(ShaderStates::Transparent);
  // SetAlphaAndGradient uses a visibility of 0 or 1, so after this its next call cannot match and
  // writes everything again.
  lastVisible = lastAlpha = lastGradient = -1;
  newColor.a = std::max(2 * val - 1, 0.0f);
  mat->SetFloat(_Gradient, 0.5f);
  mat->SetFloat(_Visible, std::min(2 * val, 1.0f));
  mat->SetColor(_Color, newColor);
  OnColorAndGradientUpdated.Raise(newColor, -1, val);
}

void CanvasTile::SetAlphaAndGradient(float val, float gradient) {
  // Hidden while its picture flies to the film's page.
  const bool isAway = gridItemSubmitted.Get() == this;
  const float alpha = isAway ? 0 : val;
  const float visible = isAway ? 0 : 1;
  if (isAway) gradient = 0;
  if (alpha == lastAlpha && gradient == lastGradient && visible == lastVisible) return;
  lastAlpha = alpha;
  lastGradient = gradient;
  lastVisible = visible;
  newColor.a = alpha;
  OnColorAndGradientUpdated.Raise(newColor, gradient, visible);
  mat->SetColor(_Color, newColor);
  mat->SetFloat(_Visible, visible);
  mat->SetFloat(_Gradient, gradient);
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

// Returns true when there was nothing to write, which StepOutline takes as the end of the tween.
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
    // Forced, because a value very close to the target would otherwise count as already set.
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
  // A selected tile keeps its outlined shader until isSelected is cleared.
  const bool keepsOutline = currentShaderState == ShaderStates::OpaqueSelected && isSelected;
  if (!mat || state == currentShaderState || ignoreTileUpdate || keepsOutline) return;
  currentShaderState = state;
  mat->shader = state == ShaderStates::Transparent      ? transparentShader
                : state == ShaderStates::OpaqueSelected ? mobileShaderSelected
                                                        : mobileShader;
}

}  // namespace tolm
