#pragma once

#include <string>

#include "shell/widgets/CanvasBasedButtonHandler.h"

namespace tolm {

/// A button whose labels and resting colour say whether it is on.
class CanvasToggleButtonHandler : public CanvasBasedButtonHandler {
 public:
  bool toggled = true;
  Color toggleOnColor = kWhite;
  Color toggleOffColor = kWhite;
  Color toggleNotInteractableColor = kWhite;
  std::string toggleOnTxt1, toggleOffTxt1, toggleOnTxt2, toggleOffTxt2;

  void TweenColorUpdate(float val) override;
  void WifiOnlyNotInteractableColor(bool streamToggle);
  void RefreshButtonState() { TweenColorFrom(1, 0); }

 private:
  /// Does not register with the owner: the first selection does that.
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace tolm
