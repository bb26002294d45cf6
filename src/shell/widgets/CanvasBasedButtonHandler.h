#pragma once

#include "platform/ui/canvas/Image.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"
#include "shell/helpers/Global.h"
#include "shell/selection/RaycastableSelectableElement.h"
#include "shell/widgets/Hover.h"

namespace tolm {

/// A button of a selection owner. Pointed at, it comes forward and tints its labels and its
/// children "select-image" and "circle-white".
class CanvasBasedButtonHandler : public RaycastableSelectableElement, public HoverHandler {
 public:
  Color hoverTintColor = Global::tolmColor;
  Color nonHoverTintColor = kWhite;
  Ref<Text> txt;  ///< The first label on or below the button.
  Ref<Text> txt2;
  /// Tints without moving.
  bool isProxyElement = false;
  /// Freezes the button as selected or not.
  bool blockSelections = false;

  void HandleCellSelected() override;
  void HandleCellDeselected() override;

  void TweenColorFrom(float from, float to);
  virtual void TweenColorUpdate(float val) { ShowHover(nonHoverTintColor, val); }

 protected:
  void OnCreate() override;

  void ShowHover(Color resting, float val);
  void Tint(Color color);

 private:
  Ref<RectTransform> thisRectTransform;
  float cachedZ = 0;
  Ref<Image> selectImage;
  Ref<Image> circleWhiteImg;
  Ref<Slider> slider;
  Ref<Image> sliderImg;
  int lastTweenID = 0;
};

}  // namespace tolm
