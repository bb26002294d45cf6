#pragma once

#include "platform/ui/canvas/RawImage.h"

namespace tolm {

/// The way of a film's picture from its tile to its place on the page.
class PictureFlight {
 public:
  /// `picture` is a child of the page. Without a tile it only stands in its place.
  void Prepare(RawImage& picture, Ref<RectTransform> tile, const RectTransform& destination);

  /// 0 is at the tile, which may be moving, and 1 on the page.
  void Apply(float progress) const;

 private:
  Ref<RawImage> movableTarget;
  Ref<RectTransform> startingRect;
  Ref<const RectTransform> endingRect;
};

}  // namespace tolm
