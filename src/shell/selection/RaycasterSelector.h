#pragma once

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/pointer/Raycast.h"
#include "shell/dialogs/ErrorType.h"

namespace tolm {

/// Sits on a canvas and makes the headset pointer's raycaster its only one.
class RaycasterSelector : public Component {
 public:
  /// Switches the canvas's raycaster off while a dialog shows.
  bool disableOnError = false;

  /// Both are null when the canvas has none.
  PointerRaycaster* GetActiveRaycaster() const { return GetPlatformRaycaster(); }
  PointerRaycaster* GetPlatformRaycaster() const { return Owner().Get<PointerRaycaster>(); }

  void GotErrorSoDisableInput(ErrorType /*type*/) { FollowDialog(false); }
  void ErrorCompletedSoEnableInput(ErrorType /*type*/) { FollowDialog(true); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void FollowDialog(bool on) const;
  Canvas& TheCanvas();

  Ref<Canvas> m_Canvas;
};

}  // namespace tolm
