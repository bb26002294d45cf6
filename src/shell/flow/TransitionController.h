#pragma once

#include <array>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

enum class Levels { Startup, Home, VideoPlayer, TransitionScene, Error };

/// After start-up every change of scene passes through a small one, whose controller this is.
class TransitionController : public Component {
 public:
  /// The scenes' names, in the order of `Levels`.
  static constexpr std::array ActiveLevels{"Startup 1", "HomeAndroid", "VideoPlayerWithNewUI_v3",
                                           "TransitionScene", "Error"};
  static inline Levels NextLevel = Levels::Startup;

  static const char* SceneOf(Levels level) { return ActiveLevels.at(static_cast<int>(level)); }

  /// Replaces every loaded scene with the transition scene, which goes on to `NextLevel`.
  static void TransitionSceneLoader();
  /// Sets `NextLevel` first.
  static void GoTo(Levels level);

 private:
  void OnFirstFrame() override;
};

}  // namespace tolm
