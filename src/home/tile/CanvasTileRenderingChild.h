#pragma once

#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/text/Text.h"

namespace tolm {

class CanvasTile;

/// Copies the fade and brightness of the tile above on to a material of its graphic's own.
class TileLookFollower : public Component {
 public:
  Ref<CanvasTile> parentTile;

  virtual void SetAlphaAndGradient(Color col, float gradientVal, float visible);
  virtual void SetBrightness(float brightness);

 protected:
  void FollowTile(Graphic& graphic, const char* colorName);

 private:
  Ref<Graphic> follower;
  const char* colorProperty = "";
};

/// For a raw image, which each change also shows again.
class CanvasTileRenderingChild : public TileLookFollower {
 public:
  Ref<RawImage> img;

  void SetAlphaAndGradient(Color col, float gradientVal, float visible) override;
  void SetBrightness(float brightness) override;

 private:
  void OnCreate() override;
};

/// For a sprite image.
class CanvasTileRenderingChildImage : public TileLookFollower {
 public:
  Ref<Image> img;

 private:
  void OnCreate() override;
};

/// For a label. Its shader also takes `offsetandscale`, which the scene sets.
class CanvasTileRenderingChildText : public TileLookFollower {
 public:
  Ref<Text> textComponent;
  Vector4 offsetandscale;
  bool setup = false;  ///< Follows its tile.

 private:
  void OnCreate() override;
  void OnFrame() override { textComponent->material->SetVector("_OffsetAndScale", offsetandscale); }
};

}  // namespace tolm
