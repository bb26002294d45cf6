#pragma once

#include "player/next_film/AutoQueue.h"
#include "player/next_film/SimpleTimelineRunner.h"

namespace tolm {

/// Opens the next-film offer while the credits run, or after a film without any, and counts down.
class AutoQueueController : public Component {
 public:
  Event<> OnOpen;
  Ref<AutoQueue> autoQueueUI;
  Ref<SimpleTimelineRunner> director;
  Event<> OnUITimeout;

 private:
  double duration = 0;
  double videoCreditsHitTime = 0;
  double uiEndTime = 0;

 public:
  /// The film has no credits to speak of, so the offer follows its end.
  bool playWhenVideoFinished = false;

 private:
  const std::shared_ptr<Clip> autoQueueClip = std::make_shared<Clip>(-2, -1);

 public:
  double creditDurationOnceHit = 12;  ///< The countdown, in seconds.

 private:
  bool timeout = false;
  std::vector<int> list;

 public:
  int videoDisplayCount = 3;

 private:
  bool isSwitchedOn = false;

 public:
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
};

}  // namespace tolm
