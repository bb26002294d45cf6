/*
 * The tween of the base class drives TweenColorUpdate, which picks a resting colour and hands it
 * to ShowHover to tint the graphics gathered at creation and set the depth. The toggle variant
 * changes only the resting colour.
 */
#include "shell/widgets/SelectableCustomButton.h"

#include <algorithm>

#include "shell/effects/SFXController.h"

namespace tolm {

void SelectableCustomButton::OnCreate() {
  SelectableCustom::OnCreate();
  for (const Ref<Graphic> graphic : Owner().GetAllInChildren<Graphic>()) {
    // Gathered once, so a graphic added later is not tinted, and ignorableGraphics has to be
    // filled before this runs.
    if (std::ranges::count(ignorableGraphics, graphic) == 0) maskableGraphics.push_back(graphic);
  }
}

// Taken at the first frame, or before the first move if that comes sooner.
float SelectableCustomButton::RestingZ() {
  // The optional tells a depth not yet read from a real depth of 0.
  if (!cachedZ) cachedZ = thisRectTransform->AnchoredPosition3D().z;
  return *cachedZ;
}

void SelectableCustomButton::HandleCellSelected() {
  SelectableCustom::HandleCellSelected();
  SFXController::Play(&SFXController::FlipHorizontal, GetTransform().Position());
}

void SelectableCustomButton::PlayClickSound() const {
  SFXController::Play(&SFXController::Select, GetTransform().Position());
}

void SelectableCustomButton::ShowHover(Color resting, float val) {
  for (const auto& graphic : maskableGraphics) {
    if (graphic) graphic->color = Lerp(resting, hoverTintColor, val);
  }
  if (thisRectTransform && !isProxyElement) LiftTowardsViewer(*thisRectTransform, RestingZ(), val);
}

void ToggleSelectableCustomButton::SetToggle(bool value) {
  toggle = value;
  // Redraws at once, without a tween, at the end value for the current selection.
  TweenColorUpdate(isSelected ? 1 : 0);
}

void ToggleSelectableCustomButton::TweenColorUpdate(float val) {
  ShowHover(toggle ? colorWhenToggleActive : nonHoverTintColor, val);
}

}  // namespace tolm
