/*
 * Puts one clip on the timeline and answers its events: the start shows the panel and fixes when
 * the countdown ends, progress moves the ring, and the end hides the panel. SetTimes lays the clip
 * over the credits or just past the film's end, while handleNoCredits moves it to the timeline's
 * present time. Setup has to come before SetTimes, which ignores its times while the list is
 * empty. With the setting switched off, OnCreate destroys the panel and this object instead.
 */
#include "player/next_film/AutoQueueController.h"

#include <algorithm>
#include <cmath>

#include "home/settings/SettingsManager.h"
#include "player/next_film/AutoQueueSettingsItem.h"
#include "player/overlay/CanvasBasedVideoPlaybackUI.h"

namespace tolm {

void AutoQueueController::OnCreate() {
  isSwitchedOn = SettingsManager::Instance->Owner().GetInChildren<AutoQueueSettingsItem>()->Value();
  if (!isSwitchedOn) {
    DestroyAutoQueueSystem();
    return;
  }
  if (autoQueueUI) autoQueueUI->Owner().SetActive(false);
  autoQueueClip->onStart.Subscribe(this, &AutoQueueController::OnClipStart);
  autoQueueClip->onEnd.Subscribe(this, &AutoQueueController::OnClipEnd);
  autoQueueClip->onProgress.Subscribe(this, &AutoQueueController::OnClipProgress);
  director->clips.push_back(autoQueueClip);
}

void AutoQueueController::DestroyFeature() const { DestroyAutoQueueSystem(); }

void AutoQueueController::DestroyAutoQueueSystem() const {
  if (autoQueueUI) autoQueueUI->Owner().DestroyNow();
  Owner().DestroyNow();
}

void AutoQueueController::Setup(const std::vector<int>& suggestedIds) {
  if (!autoQueueUI || suggestedIds.empty()) return;
  list = suggestedIds;
  autoQueueUI->Setup(list);
}

void AutoQueueController::SetTimes(double creditStartTime, double videoDuration) {
  if (!autoQueueUI || list.empty()) return;
  if (std::isnan(creditStartTime) || std::isnan(videoDuration)) {
    // Raising onEnd by hand closes an offer that may be open, as a removed clip is no longer
    // evaluated. A second call finds no clip to erase and raises nothing.
    if (std::erase(director->clips, autoQueueClip) > 0) autoQueueClip->onEnd.Raise();
    playWhenVideoFinished = false;
    duration = std::nan("");
    return;
  }
  // A time before the film's start is no credit start either: taken as one, the offer would open
  // at once and play the next film unasked.
  playWhenVideoFinished =
      creditStartTime <= 0 || static_cast<float>(videoDuration - creditStartTime) <= 1;
  // Credits at 5399.5 in a film of 5400 s leave half a second, so the clip runs from 5401 to 5412.
  // Credits at 5300 give a clip from 5300 to 5400.
  if (playWhenVideoFinished) {
    SetTrackTimes(videoDuration + 1, creditDurationOnceHit - 1);
  } else {
    SetTrackTimes(creditStartTime, videoDuration - creditStartTime);
  }
  duration = autoQueueClip->end;
  autoQueueUI->SetTimes(autoQueueClip->start, autoQueueClip->end);
}

void AutoQueueController::SetTrackTimes(double startTime, double clipDuration) const {
  autoQueueClip->start = startTime;
  autoQueueClip->end = startTime + clipDuration;
}

void AutoQueueController::handleNoCredits() const {
  if (!autoQueueUI) {
    CanvasBasedVideoPlaybackUI::instance->BackToMenu(false);
    return;
  }
  // Longer than the countdown, which must run out inside the clip.
  SetTrackTimes(director->time, director->time + creditDurationOnceHit);
  // A clip leaves out its own start, so the offer opens only once the clock has moved on from the
  // time just set.
  director->autoUpdateTime = true;
}

void AutoQueueController::OnClipStart() {
  autoQueueUI->Owner().SetActive(true);
  videoCreditsHitTime = director->time;
  // The countdown never reaches beyond the clip: in one that ends at 5400, entering at 5310 gives
  // 5322, but entering at 5395 gives 5400.
  uiEndTime = std::min(static_cast<float>(videoCreditsHitTime + creditDurationOnceHit),
                       static_cast<float>(duration));
  autoQueueUI->SetTimes(videoCreditsHitTime, uiEndTime);
  OnOpen.Raise();
}

void AutoQueueController::OnClipProgress(double time) {
  // Progress arrives with each evaluation inside the clip, so this latch keeps OnUITimeout to one
  // call per opening. OnClipEnd releases it.
  if (timeout) return;
  autoQueueUI->UpdateTime(time);
  timeout = creditDurationOnceHit != 0 && videoCreditsHitTime != 0 && time > uiEndTime;
  if (timeout) OnUITimeout.Raise();
}

void AutoQueueController::OnClipEnd() {
  autoQueueUI->Owner().SetActive(false);
  videoCreditsHitTime = 0;
  timeout = false;
}

}  // namespace tolm
