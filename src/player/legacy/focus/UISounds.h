#pragma once

#include "shell/effects/SFXController.h"

namespace tolm {

/// The sounds of the menus with a focus cursor.
class UISounds : public Component {
 public:
  /// The last one created.
  static inline Ref<UISounds> Instance;

  void OnSelect() const { SFXController::Play(&SFXController::Select); }
  /// Every move sounds the same, wherever it leads.
  void OnMove(Vector3 /*position*/, int /*x*/, int /*y*/) const {
    SFXController::Play(&SFXController::FlipHorizontal);
  }
  void OnBack() const { SFXController::Play(&SFXController::Cancel); }
  void OnPause() const { SFXController::Play(&SFXController::Pause); }

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace tolm
