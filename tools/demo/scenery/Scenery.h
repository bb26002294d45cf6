#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "demo/scenery/Panorama.h"

namespace tolm::demo {

constexpr int kLoopSeconds = 4;

/// A place as one eye sees it, built up from the back to the front. Its motion is a loop: `phase`
/// runs from 0 to 1 and the end meets the beginning.
class Scenery {
 public:
  using Painter = std::function<void(Panorama& frame, float phase)>;

  /// `eye` is -1 for the left eye, 1 for the right and 0 for a film without depth.
  explicit Scenery(float eye) : eye(eye) {}

  /// How far to the right of the head's centre the eye is. In a vast landscape the eyes must be
  /// set wider than life to see any depth.
  float EyeOffset() const { return eye * eyeDistance / 2; }
  float eyeDistance = 0.065f;

  /// The picture to paint on for something that stands still in front of all that came before.
  Panorama& Still();
  void Animate(Painter painter);

  void Draw(Panorama& frame, float phase) const;

 private:
  const float eye;
  std::vector<Painter> painters;
  std::optional<Panorama> still;
};

}  // namespace tolm::demo
