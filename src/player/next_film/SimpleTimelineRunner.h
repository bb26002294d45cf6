#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// A stretch of a timeline, without its two ends.
struct Clip {
  Clip(double start, double end) : start(start), end(end) {}

  bool active = false;
  double start;
  double end;
  Event<> onStart;
  Event<> onEnd;
  Event<double> onProgress;

  void Evaluate(double time) {
    const bool isInside = start < time && time < end;
    const bool wasInside = std::exchange(active, isInside);
    if (isInside && !wasInside) onStart.Raise();
    if (isInside) onProgress.Raise(time);
    if (wasInside && !isInside) onEnd.Raise();
  }
};

/// A time and the clips that it passes through. Somebody else evaluates it.
class SimpleTimelineRunner : public Component {
 public:
  double time = 0;
  bool autoUpdateTime = false;
  std::vector<std::shared_ptr<Clip>> clips;

  void Evaluate() const {
    // A copy, since a clip's handler may remove it.
    for (const auto& clip : std::vector(clips)) clip->Evaluate(time);
  }

 private:
  void OnFrame() override {
    if (autoUpdateTime) time += Time::Delta();
  }
};

}  // namespace tolm
