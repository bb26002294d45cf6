#include "home/tile/CanvasTileRenderingChild.h"

#include "home/tile/CanvasTile.h"

namespace tolm {

void TileLookFollower::FollowTile(const char* colorName) {
  colorProperty = colorName;
  graphic = Owner().Require<Graphic>();
  graphic->material = graphic->material->Copy();
  const Ref<CanvasTile> parentTile = Owner().GetInParents<CanvasTile>();
  parentTile->OnColorAndGradientUpdated.Subscribe(this, &TileLookFollower::SetAlphaAndGradient);
  parentTile->OnBrightnessUpdated.Subscribe(this, &TileLookFollower::SetBrightness);
}

void TileLookFollower::SetAlphaAndGradient(Color col, float gradientVal, float visible) {
  graphic->material->SetColor(colorProperty, col);
  graphic->material->SetFloat("_Gradient", gradientVal);
  graphic->material->SetFloat("_Visible", visible);
}

void TileLookFollower::SetBrightness(float brightness) {
  graphic->material->SetFloat("_Brightness", brightness);
}

void CanvasTileRenderingChild::SetAlphaAndGradient(Color col, float gradientVal, float visible) {
  graphic->SetEnabled(true);
  TileLookFollower::SetAlphaAndGradient(col, gradientVal, visible);
}

void CanvasTileRenderingChild::SetBrightness(float brightness) {
  graphic->SetEnabled(true);
  TileLookFollower::SetBrightness(brightness);
}

}  // namespace tolm
