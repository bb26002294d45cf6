#pragma once

#include <vector>

#include "platform/ui/pointer/Raycast.h"
#include "shell/dialogs/ErrorType.h"

namespace tolm {

class RaycastableSelectableElement;

/// The owner of a screen's selectable elements. It lets one be selected at a time, and switches
/// them all off while a dialog shows.
class ButtonSelectionMutex : public Component {
 public:
  using Elements = std::vector<Ref<RaycastableSelectableElement>>;

  Elements listOfAllTiles;
  Elements listOfActiveTiles;  ///< The selected ones.
  /// Leaves the canvas's raycaster on during dialogs.
  bool isErrorSystem = false;

  /// Switches the input of every registered element.
  void ToggleUINav(bool showNav);
  void ToggleNavOffOn(float secondsTilEnabled);

  /// Elements whose objects are inactive stay selected.
  void MakeSureOtherButtonsAreDeselected(RaycastableSelectableElement& selectable);

  void AddSelectableToList(RaycastableSelectableElement& tileToAdd);
  void RemoveSelectableFromList(RaycastableSelectableElement& tileToRemove);
  void AddSelectableToAllTilesList(RaycastableSelectableElement& tileToAdd);
  void RemoveSelectableFromAllTilesList(RaycastableSelectableElement& tileToRemove);
  /// Forgets what is selected without deselecting it.
  void Clear() { listOfActiveTiles.clear(); }

  void GotErrorSoDisableInput(ErrorType /*type*/) { SetInput(false); }
  void ErrorCompletedSoEnableInput(ErrorType /*type*/) { SetInput(true); }

 protected:
  /// A derived owner runs this first.
  void OnCreate() override;

  /// On the first canvas of the owner's whole tree.
  Ref<PointerRaycaster> gRaycaster;

 private:
  void SetInput(bool on);
  Routine ToggleNavOn(float secondsTilEnabled);
};

}  // namespace tolm
