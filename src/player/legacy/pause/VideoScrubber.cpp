/*
 * Eases the bar a fifth of the remaining way towards its focus target each frame, and writes the
 * progress to its own copy of the material.
 */
#include "player/legacy/pause/VideoScrubber.h"

#include "platform/engine/graphics/MeshRenderer.h"

namespace tolm {

void VideoScrubber::OnCreate() {
  auto& renderer = Owner().Require<MeshRenderer>();
  m = renderer.material = renderer.material->Copy();
  baseScale = GetTransform().LocalScale();
  focusScale = baseScale * Vector3(1, 2, 1);
}

void VideoScrubber::OnFrame() {
  scale = Lerp(scale, targetScale, 0.2f);
  GetTransform().SetLocalScale(Lerp(baseScale, focusScale, scale));
}

void VideoScrubber::SetProgress(float t) {
  // Before OnCreate there is no material, and the progress is dropped.
  if (m) m->SetFloat("_PlayProgress", t);
}

}  // namespace tolm
