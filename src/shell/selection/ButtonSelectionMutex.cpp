/*
 * Keeps two lists of elements: all registered ones, whose input is switched together, and the
 * selected ones, which are cut down to one when a new element is selected. Error events reach both
 * the raycaster and the elements through SetInput. The elements add and remove themselves.
 */
#include "shell/selection/ButtonSelectionMutex.h"

#include <algorithm>

#include "platform/ui/canvas/Canvas.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/input/TolmInput.h"
#include "shell/selection/RaycastableSelectableElement.h"

namespace tolm {
namespace {

using Element = Ref<RaycastableSelectableElement>;

// Empty refs are dropped first, and an element already listed keeps its place, so repeated
// registration is harmless.
void AddOnce(ButtonSelectionMutex::Elements& list, const Element& element) {
  std::erase(list, Element());
  if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}

}  // namespace

void ButtonSelectionMutex::OnCreate() {
  listOfActiveTiles.clear();
  if (const Canvas* canvas = Owner().Root().GetInChildren<Canvas>()) {
    gRaycaster = canvas->Owner().Get<PointerRaycaster>();
  }
  ErrorSystem::ErrorEvent.Subscribe(this, &ButtonSelectionMutex::GotErrorSoDisableInput);
  ErrorSystem::ErrorClosedEvent.Subscribe(this, &ButtonSelectionMutex::ErrorCompletedSoEnableInput);
  // A dialog that opened before the subscriptions above has already sent its event, so its effect
  // is applied here.
  if (TolmInput::ErrorMode() && !isErrorSystem) SetInput(false);
}

void ButtonSelectionMutex::SetInput(bool on) {
  if (gRaycaster && !isErrorSystem) gRaycaster->SetEnabled(on);
  ToggleUINav(on);
}

void ButtonSelectionMutex::ToggleUINav(bool showNav) {
  // Loops over a copy, so a call that registers or removes an element cannot invalidate the
  // iteration.
  for (const Element& element : Elements(listOfAllTiles)) {
    if (!element) continue;
    if (showNav) {
      element->EnableButtonInput();
    } else {
      element->DisableButtonInput();
    }
  }
}

void ButtonSelectionMutex::ToggleNavOffOn(float secondsTilEnabled) {
  // Input goes off at once; the routine started next returns it after the delay without blocking
  // the caller.
  ToggleUINav(false);
  Start(ToggleNavOn(secondsTilEnabled));
}

Routine ButtonSelectionMutex::ToggleNavOn(float secondsTilEnabled) {
  co_await Seconds(secondsTilEnabled);
  ToggleUINav(true);
}

void ButtonSelectionMutex::MakeSureOtherButtonsAreDeselected(
    RaycastableSelectableElement& selectable) {
  // A copy, because each one that is deselected leaves the list.
  for (const Element& other : Elements(listOfActiveTiles)) {
    // The newly selected element is already in the list and has to be passed over. With A
    // selected, choosing B makes the list A, B; A is then deselected and removes itself, which
    // leaves B.
    if (other && other.Get() != &selectable && other->Owner().ActiveSelf() && other->isSelected) {
      other->HandleCellDeselected();
    }
  }
}

void ButtonSelectionMutex::AddSelectableToList(RaycastableSelectableElement& tileToAdd) {
  AddOnce(listOfActiveTiles, tileToAdd);
}

void ButtonSelectionMutex::RemoveSelectableFromList(RaycastableSelectableElement& tileToRemove) {
  std::erase(listOfActiveTiles, Element(tileToRemove));
}

void ButtonSelectionMutex::AddSelectableToAllTilesList(RaycastableSelectableElement& tileToAdd) {
  AddOnce(listOfAllTiles, tileToAdd);
}

void ButtonSelectionMutex::RemoveSelectableFromAllTilesList(
    RaycastableSelectableElement& tileToRemove) {
  std::erase(listOfAllTiles, Element(tileToRemove));
}

}  // namespace tolm
