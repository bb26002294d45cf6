#pragma once

#include "platform/engine/graphics/Material.h"
#include "player/legacy/focus/IFocusable.h"

namespace tolm {

/// A seek bar that grows to double height with the focus. The material of the mesh on its object
/// draws the played part.
class VideoScrubber : public IFocusable {
 public:
  /// As a fraction of the film.
  void SetProgress(float t);
  /// The bar does not show how much has been loaded.
  void SetLoadProgress(float /*t*/) {}

  void Focus() override { targetScale = 1; }
  void Blur() override { targetScale = 0; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  MaterialPtr m;
  Vector3 baseScale;
  Vector3 focusScale;
  float targetScale = 0;
  float scale = 0;
};

}  // namespace tolm
