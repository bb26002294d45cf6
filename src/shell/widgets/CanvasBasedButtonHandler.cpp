/*
 * Pointer and selection events arrive through HoverHandler and end in the two handlers here, which
 * refuse repeats, pass the call to the base class and start a tween. Each step of that tween goes
 * through the virtual TweenColorUpdate, which by default calls ShowHover to colour the parts and
 * move the button. OnCreate has to run first, because ShowHover uses the rect transform without a
 * check.
 */
#include "shell/widgets/CanvasBasedButtonHandler.h"

#include "shell/effects/SFXController.h"

namespace tolm {

void CanvasBasedButtonHandler::OnCreate() {
  RaycastableSelectableElement::OnCreate();
  const auto imageOf = [this](std::string_view childName) {
    const SceneObject* child = Owner().FindChild(childName);
    return child ? child->Get<Image>() : nullptr;
  };
  thisRectTransform = RectTransform::Of(Owner());
  // The resting depth is read once and not at each step, so lifts are measured from a fixed value
  // and do not add up.
  cachedZ = thisRectTransform->AnchoredPosition3D().z;
  txt = Owner().GetInChildren<Text>();
  selectImage = imageOf("select-image");
  circleWhiteImg = imageOf("circle-white");
  slider = Owner().Get<Slider>();
  sliderImg = Owner().Get<Image>();
}

void CanvasBasedButtonHandler::HandleCellSelected() {
  if (isSelected || blockSelections) return;
  SFXController::Play(&SFXController::FlipHorizontal, GetTransform().Position());
  RaycastableSelectableElement::HandleCellSelected();
  TweenColorFrom(0, 1);
}

void CanvasBasedButtonHandler::HandleCellDeselected() {
  if (!isSelected || blockSelections) return;
  RaycastableSelectableElement::HandleCellDeselected();
  TweenColorFrom(1, 0);
}

void CanvasBasedButtonHandler::TweenColorFrom(float from, float to) {
  lastTweenID =
      RestartTint(*this, lastTweenID, from, to, [this](float val) { TweenColorUpdate(val); });
}

void CanvasBasedButtonHandler::ShowHover(Color resting, float val) {
  const Color color = Lerp(resting, hoverTintColor, val);
  Tint(color);
  if (slider && sliderImg && sliderImg->material) sliderImg->material->SetColor("_Play", color);
  if (!isProxyElement) LiftTowardsViewer(*thisRectTransform, cachedZ, val);
}

void CanvasBasedButtonHandler::Tint(Color color) {
  for (Graphic* part : std::initializer_list<Graphic*>{circleWhiteImg.Get(), txt.Get(), txt2.Get(),
                                                       selectImage.Get()}) {
    if (part) part->color = color;
  }
}

}  // namespace tolm
