#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/engine/scene/SceneObject.h"
#include "platform/host/HeadsetRecenterHelper.h"

namespace tolm {

/// Turns the headset's own recentring into a pulse that lasts for the following frame.
class RecenterHelper : public Component {
 public:
  /// What the host calls; it passes each call on to `recentered`, when that is set.
  class Listener final : public OnHeadsetRecenterCallback {
   public:
    std::function<void()> recentered;

    void OnRecentered() override {
      if (recentered) recentered();
    }
  };

  static inline Ref<RecenterHelper> instance;

  bool RecenteredLastFrame() const { return recenteredLastFrame; }

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnLateFrame() override { recenteredLastFrame = queueRecenter.exchange(false); }
  // The watch goes first, so that no call of the host's can reach a dying component.
  void OnDestroy() override { helper.reset(); }

  /// On the host's thread: only marks the recentre for the next late step.
  void OnRecenter() { queueRecenter = true; }

  std::atomic<bool> queueRecenter = false;
  bool recenteredLastFrame = false;
  std::shared_ptr<Listener> listener;
  std::unique_ptr<HeadsetRecenterHelper> helper;
};

}  // namespace tolm
