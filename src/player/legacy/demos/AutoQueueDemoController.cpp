/*
 * Plays a timeline against the engine's clock, with its credits placed shortly after the start,
 * and passes the same clock to the next-film panel while that is active.
 */
#include "player/legacy/demos/AutoQueueDemoController.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace tolm {

void AutoQueueDemoController::OnFirstFrame() {
  constexpr double kLeadSeconds = 12;
  // Started at 100, the credits run from 112 to 124.
  const double start = Time::Now() + kLeadSeconds;
  SetTrackTimes(start, start + kLeadSeconds);
}

void AutoQueueDemoController::OnFrame() {
  director->time = Time::Now();
  director->Evaluate();
  // Comes after the evaluation, which may have just switched the panel on or off.
  if (autoQueue->IsActiveAndEnabled()) autoQueue->UpdateTime(Time::Now());
}

void AutoQueueDemoController::SetTrackTimes(double startTime, double clipDuration) {
  for (const TimelinePlayer::Output& output : director->outputs) {
    if (output.streamName != "Credits") continue;
    creditsTrack = output.source;
    for (ActivationTrack::Clip& clip : creditsTrack->clips) clip = {startTime, clipDuration};
  }
}

void AutoQueueDemoController::onButtonClicked(int id) const {
  Log::Info(fmt::format("onButtonClicked : {}", id));
}

}  // namespace tolm
