#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Runs the first scene: brings in what lives as long as the app, waits for that and for the
/// answer about analytics, and hands over to "Startup 1".
class HMDStartupController : public Component {
 public:
  static constexpr const char* kPersistentScene = "PersistentScene";

  /// An opening film, which this headset goes without.
  Ref<SceneObject> player;

  void onCameraModeReady(bool isReady);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Run()); }

  Routine Run();
  bool CanShowDialogs() const;

  bool isCameraReady = false;
};

}  // namespace tolm
