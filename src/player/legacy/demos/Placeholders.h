#pragma once

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/SceneObject.h"

// What is left of other kinds of player, so that a scene which names them can still be built.

namespace tolm {

class ApplyTolmVideoTexture : public Component {};
class TolmStandaloneVideoPlayer : public Component {};

class VideoSettings : public Component {
 public:
  static inline std::string videoUrl;
};

class QXLButton : public Component {};
class QXLManager : public Component {};
class QXLMessaging {};
class QXLPlayer {};
class QXLRoom {};

/// Hides its first child.
class QXLNotSupportedUI : public Component {
 private:
  void OnCreate() override {
    if (!Owner().Children().empty()) Owner().Children().front()->SetActive(false);
  }
};

/// Tells the log that its object has become active.
class isActiveCheck : public Component {
 private:
  void OnFirstFrame() override { Log::Info("VideoPlayerLeft active"); }
};

}  // namespace tolm
