#pragma once

#include <vector>

#include "player/legacy/focus/InputWrapper.h"

namespace tolm {

/// Something that fades as `CameraControl` travels between the grid and a detail page.
class IFadeable : public Component {
 public:
  /// The position runs from 0 at the grid to 1 at the page; the path is 1 midway and 0 at both.
  virtual void Fade(float normCameraPosition, float normCameraPath) = 0;
  virtual void ReachedGrid() = 0;
  virtual void ReachedDetail() = 0;
};

/// The older way from the grid to a detail page: select and back move a viewing depth, which the
/// listeners follow. It moves no object itself.
class CameraControl : public Component {
 public:
  static constexpr float gridZ = -1.8f;
  static constexpr float detailZ = -4;

  static void RegisterFadeable(IFadeable& f) { fadeables.emplace_back(f); }

 private:
  // The depth only ever approaches its target, so these count as being there.
  static constexpr float ALMOST0 = 0.2f;
  static constexpr float ALMOST1 = 0.9f;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { fadeables.clear(); }
  void OnAction(InputWrapperActions action);
  void HeadFor(float z);

  static inline std::vector<Ref<IFadeable>> fadeables;

  float currentZ = gridZ;
  float targetZ = gridZ;
  bool targetReached = true;
};

}  // namespace tolm
