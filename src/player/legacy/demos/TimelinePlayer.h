#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Keeps an object active during its clips, and inactive between them.
struct ActivationTrack {
  struct Clip {
    double start = 0;
    double duration = 0;
  };

  Ref<SceneObject> target;
  std::vector<Clip> clips;

  void Evaluate(double time) const {
    const auto covers = [time](const Clip& clip) {
      return clip.start <= time && time < clip.start + clip.duration;
    };
    if (target) target->SetActive(std::ranges::any_of(clips, covers));
  }
};

/// A timeline of named tracks. Somebody else sets its time and evaluates it.
class TimelinePlayer : public Component {
 public:
  struct Output {
    std::string streamName;
    std::shared_ptr<ActivationTrack> source;
  };

  std::vector<Output> outputs;
  double time = 0;

  void Evaluate() const {
    for (const Output& output : outputs) output.source->Evaluate(time);
  }
};

}  // namespace tolm
