#pragma once

#include <memory>
#include <vector>

#include "player/legacy/demos/TimelinePlayer.h"
#include "player/next_film/AutoQueue.h"

namespace tolm {

/// Shows how a timeline's "Credits" track brings up the next-film panel, without a film.
class AutoQueueDemoController : public Component {
 public:
  Ref<AutoQueue> autoQueue;
  Ref<TimelinePlayer> director;
  std::vector<int> ids{1, 45, 6};

  /// Moves every clip of the credits track.
  void SetTrackTimes(double startTime, double clipDuration);
  void onButtonClicked(int id) const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::shared_ptr<ActivationTrack> creditsTrack;
};

}  // namespace tolm
