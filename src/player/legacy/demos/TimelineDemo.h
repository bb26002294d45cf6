#pragma once

#include <memory>

#include "platform/ui/controls/Slider.h"
#include "player/next_film/SimpleTimelineRunner.h"

namespace tolm {

/// A bench for `SimpleTimelineRunner`: three sliders set a clip's two ends and the time.
class TimelineDemo : public Component {
 public:
  Ref<Slider> startSlider, endSlider, timeSlider;
  Ref<SceneObject> obj;  ///< Shown while the time is inside the clip.
  Ref<SimpleTimelineRunner> director;
  double startTime = 10;
  double endTime = 20;
  double evalTime = 0;

  void OnTimeStartSet(float value) { startTime = value; }
  void OnTimeEndSet(float value) { endTime = value; }
  void OnTimeSet(float value) { evalTime = value; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStart() const;
  void OnEnd() const;
  void OnProgress(double time) const;

  std::shared_ptr<Clip> clip = std::make_shared<Clip>(10, 20);
};

}  // namespace tolm
