#pragma once

#include "platform/ui/canvas/Graphic.h"

namespace tolm {

/// Copies the fade and brightness of the tile above on to a material of its graphic's own.
class TileLookFollower : public Component {
 public:
  virtual void SetAlphaAndGradient(Color col, float gradientVal, float visible);
  virtual void SetBrightness(float brightness);

 protected:
  void FollowTile(const char* colorName);

  Ref<Graphic> graphic;

 private:
  const char* colorProperty = "";
};

/// For a sprite image.
class CanvasTileRenderingChildImage : public TileLookFollower {
 private:
  void OnCreate() override { FollowTile("_Color"); }
};

/// For a raw image, which each change also shows again.
class CanvasTileRenderingChild : public CanvasTileRenderingChildImage {
 public:
  void SetAlphaAndGradient(Color col, float gradientVal, float visible) override;
  void SetBrightness(float brightness) override;
};

/// For a label. Its shader also takes `offsetandscale`, which the scene sets.
class CanvasTileRenderingChildText : public TileLookFollower {
 public:
  Vector4 offsetandscale;

 private:
  // At creation, since a tile is set up before its children's first frame.
  void OnCreate() override { FollowTile("_FaceColor"); }
  void OnFrame() override { graphic->material->SetVector("_OffsetAndScale", offsetandscale); }
};

}  // namespace tolm
