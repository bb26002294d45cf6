#pragma once

#include <vector>

#include "platform/ui/canvas/RawImage.h"

namespace tolm {

class CanvasTile;

/// The panel of the next-film offer. It fills the scene's grid, shows it while its own object is
/// active, and runs the ring on the first tile.
class AutoQueue : public Component {
 private:
  float creditStartTime = 0;
  float videoDuration = 0;

 public:
  Ref<SceneObject> transformToRecenter;
  Event<int> OnButtonClicked;

 private:
  std::vector<int> suggestedIds;
  Ref<CanvasTile> suggestedTile;  ///< The first film's, which carries the countdown's ring.
  bool shouldWork = false;

 public:
  Ref<RawImage> cancelImg;

  void Setup(std::vector<int> arr);
  /// The countdown's start and end on the timeline.
  void SetTimes(double startTime, double endTime);
  void UpdateTime(double time) const;
  /// From 1 at the start of the countdown to 0 at its end.
  float GetCreditsPercentage(double time) const;
  void Recenter() const;
  void OnTileClicked(int contentId) const { OnButtonClicked.Raise(contentId); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void HandleCreateGrid() const;
  void UpdateSpinner(float value) const;
};

}  // namespace tolm
