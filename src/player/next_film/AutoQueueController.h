#pragma once

#include "player/next_film/AutoQueue.h"
#include "player/next_film/SimpleTimelineRunner.h"

namespace tolm {

/// Opens the next-film offer while the credits run, or after a film without any, and counts down.
class AutoQueueController : public Component {
 public:
  Ref<AutoQueue> autoQueueUI;
  Ref<SimpleTimelineRunner> director;
  int videoDisplayCount = 3;
  double creditDurationOnceHit = 12;  ///< The countdown, in seconds.

  Event<> OnOpen;
  Event<> OnUITimeout;

  /// The film has no credits to speak of, so the offer follows its end.
  bool playWhenVideoFinished = false;

  bool featureActive() const { return isSwitchedOn; }

  void Setup(const std::vector<int>& suggestedIds);
  /// In seconds. Not-a-number cancels the offer for the rest of the scene.
  void SetTimes(double creditStartTime, double videoDuration);
  /// Opens the offer after the film, on the timeline's own clock.
  void handleNoCredits() const;
  void DestroyFeature() const;

 private:
  void OnCreate() override;
  void DestroyAutoQueueSystem() const;
  void SetTrackTimes(double startTime, double clipDuration) const;
  void OnClipStart();
  void OnClipProgress(double time);
  void OnClipEnd();

  const std::shared_ptr<Clip> autoQueueClip = std::make_shared<Clip>(-2, -1);
  std::vector<int> list;
  double duration = 0;
  double videoCreditsHitTime = 0;
  double uiEndTime = 0;
  bool timeout = false;
  bool isSwitchedOn = false;
};

}  // namespace tolm
