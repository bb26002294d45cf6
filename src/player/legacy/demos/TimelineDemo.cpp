/*
 * Copies the sliders into one clip each frame and evaluates the runner, whose callbacks show or
 * hide the object and write to the log. The time flows either way: the slider follows a runner
 * that advances by itself, and otherwise drives it.
 */
#include "player/legacy/demos/TimelineDemo.h"

#include "platform/engine/core/Log.h"

namespace tolm {

void TimelineDemo::OnFirstFrame() {
  clip->onEnd.Subscribe(this, &TimelineDemo::OnEnd);
  clip->onStart.Subscribe(this, &TimelineDemo::OnStart);
  clip->onProgress.Subscribe(this, &TimelineDemo::OnProgress);
  director->clips.push_back(clip);
  // Hidden until the clip reports its start.
  obj->SetActive(false);
}

void TimelineDemo::OnFrame() {
  clip->start = startTime = startSlider->Value();
  clip->end = endTime = endSlider->Value();
  if (director->autoUpdateTime) {
    timeSlider->SetValue(static_cast<float>(director->time));
  } else {
    director->time = timeSlider->Value();
  }
  director->Evaluate();
}

void TimelineDemo::OnStart() const {
  Log::Info("OnStart");
  obj->SetActive(true);
}

void TimelineDemo::OnEnd() const {
  Log::Info("OnEnd");
  obj->SetActive(false);
}

void TimelineDemo::OnProgress(double time) const {
  Log::Info(fmt::format("OnProgress{:.15g}", time));
}

}  // namespace tolm
