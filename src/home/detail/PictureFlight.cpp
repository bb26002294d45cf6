/*
 * Moves, turns and resizes a picture between two rectangles that are read anew on each call, so a
 * moving tile is followed. `Prepare` must come first; until then `Apply` does nothing.
 */
#include "home/detail/PictureFlight.h"

namespace tolm {

void PictureFlight::Prepare(RawImage& picture, Ref<RectTransform> tile,
                            const RectTransform& destination) {
  movableTarget = picture;
  startingRect = std::move(tile);
  endingRect = destination;
}

void PictureFlight::Apply(float progress) const {
  if (!movableTarget) return;
  const RectTransform& end = *endingRect;
  // Without a tile both ends are the same, so place, size and rotation stay put at any progress,
  // and only the blend changes.
  const RectTransform& start = startingRect ? *startingRect : end;

  movableTarget->material->SetFloat("_TexBlend", progress);
  movableTarget->GetRectTransform().SetSizeDelta(Lerp(start.Size(), end.Size(), progress));
  Transform& picture = movableTarget->GetTransform();
  picture.SetPosition(
      Lerp(start.GetTransform().Position(), end.GetTransform().Position(), progress));
  picture.SetRotation(
      Slerp(start.GetTransform().Rotation(), end.GetTransform().Rotation(), progress));
}

}  // namespace tolm
