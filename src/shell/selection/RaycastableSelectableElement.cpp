/*
 * Gives an element a selected state, shown by activating a child object, and reports it to the
 * ButtonSelectionMutex above it. OnCreate works out from the parent and first child which role the
 * element plays. The mutex is looked up later, on the first change of selection.
 */
#include "shell/selection/RaycastableSelectableElement.h"

#include <utility>

#include "platform/engine/core/Log.h"
#include "shell/selection/ButtonSelectionMutex.h"

namespace tolm {

using Style = RaycastableSelectableElement::RaycastableSelectableStyle;

void RaycastableSelectableElement::OnCreate() {
  // A parent element may already have run this from Classify, so a second call has to do nothing.
  if (std::exchange(inited, true)) return;
  button = Owner().Get<Button>();
  if (forceHasNoChildDeselectableRegions) {
    raycastableStyle = Style::hasNoChildDeselectableRegions;
  } else if (Owner().Parent()) {
    Classify();
    // Selection starts out hidden. A deselectable region is its own selectableChild, so it
    // deactivates its own object here.
    if (selectableChild) selectableChild->SetActive(false);
  }
}

void RaycastableSelectableElement::Classify() {
  const auto& children = Owner().Children();
  auto* above = Owner().Parent()->Get<RaycastableSelectableElement>();
  auto* below = children.empty() ? nullptr : children.front()->Get<RaycastableSelectableElement>();
  if (above) {
    raycastableStyle = Style::isDeselectableRegion;
    selectableRegionParent = above->Owner();
    selectableChild = Owner();
    above->raycastableStyle = Style::hasDeselectableRegion;
  } else if (below) {
    raycastableStyle = Style::hasDeselectableRegion;
    selectableChild = below->Owner();
    // Run now, so that the child has classified itself before this element hides it.
    below->OnCreate();
  } else {
    raycastableStyle = Style::hasNoChildDeselectableRegions;
  }
}

void RaycastableSelectableElement::InitButtonMutex() {
  // The flag is set whatever the outcome, so a failed lookup is not repeated.
  if (std::exchange(hasInitedButtonMutex, true)) return;
  buttonMutex = Owner().GetInParents<ButtonSelectionMutex>();
  if (!buttonMutex) {
    Log::Info("button mutex doesnt exist for" + Owner().name);
  } else if (raycastableStyle != Style::isDeselectableRegion) {
    buttonMutex->AddSelectableToAllTilesList(*this);
  }
}

void RaycastableSelectableElement::ShowSelected(bool selected) {
  InitButtonMutex();
  isSelected = selected;
  if (selectableChild) selectableChild->SetActive(selected);
}

void RaycastableSelectableElement::HandleCellSelected() {
  // Has to come first, since it is what looks up buttonMutex on the first use.
  ShowSelected(true);
  if (!buttonMutex) return;
  buttonMutex->AddSelectableToList(*this);
  buttonMutex->MakeSureOtherButtonsAreDeselected(*this);
}

void RaycastableSelectableElement::HandleCellDeselected() {
  ShowSelected(false);
  if (buttonMutex) buttonMutex->RemoveSelectableFromList(*this);
}

void RaycastableSelectableElement::SetButtonInput(bool on) {
  // Recorded even for an element that has no button.
  buttonInputDisabled = !on;
  if (!button) return;
  button->navigation = on ? autoNav : noNav;
  button->interactable = on;
}

}  // namespace tolm
