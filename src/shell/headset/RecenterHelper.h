#pragma once

#include <atomic>
#include <memory>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Turns the headset's own recentring into a pulse that lasts for the following frame.
class RecenterHelper : public Component {
 public:
  static inline Ref<RecenterHelper> instance;

  bool RecenteredLastFrame() const { return recenteredLastFrame; }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnLateFrame() override { recenteredLastFrame = queueRecenter->exchange(false); }

  /// Shared with the host's thread, which may outlast this component.
  std::shared_ptr<std::atomic<bool>> queueRecenter = std::make_shared<std::atomic<bool>>(false);
  bool recenteredLastFrame = false;
};

}  // namespace tolm
