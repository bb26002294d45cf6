#include "home/tile/CanvasTileRenderingChild.h"

#include "home/tile/CanvasTile.h"

namespace tolm {

void TileLookFollower::FollowTile(Graphic& graphic, const char* colorName) {
  colorProperty = colorName;
  follower = graphic;
  graphic.material = graphic.material->Copy();
  parentTile = Owner().GetInParents<CanvasTile>();
  parentTile->OnColorAndGradientUpdated.Subscribe(this, &TileLookFollower::SetAlphaAndGradient);
  parentTile->OnBrightnessUpdated.Subscribe(this, &TileLookFollower::SetBrightness);
}

void TileLookFollower::SetAlphaAndGradient(Color col, float gradientVal, float visible) {
  follower->material->SetColor(colorProperty, col);
  follower->material->SetFloat("_Gradient", gradientVal);
  follower->material->SetFloat("_Visible", visible);
}

void TileLookFollower::SetBrightness(float brightness) {
  follower->material->SetFloat("_Brightness", brightness);
}

void CanvasTileRenderingChild::OnCreate() {
  img = Owner().Require<RawImage>();
  FollowTile(*img, "_Color");
}

void CanvasTileRenderingChild::SetAlphaAndGradient(Color col, float gradientVal, float visible) {
  img->SetEnabled(true);
  TileLookFollower::SetAlphaAndGradient(col, gradientVal, visible);
}

void CanvasTileRenderingChild::SetBrightness(float brightness) {
  img->SetEnabled(true);
  TileLookFollower::SetBrightness(brightness);
}

void CanvasTileRenderingChildImage::OnCreate() {
  img = Owner().Require<Image>();
  FollowTile(*img, "_Color");
}

// At creation, not on the first frame: a tile that the grid makes for a new category shows its
// look before its children's first frame, and the label would stay black.
void CanvasTileRenderingChildText::OnCreate() {
  textComponent = Owner().Require<Text>();
  FollowTile(*textComponent, "_FaceColor");
  setup = true;
}

}  // namespace tolm
