#pragma once

#include "platform/ui/controls/Button.h"

namespace tolm {

class ButtonSelectionMutex;

/// Something on a screen that can be selected. It belongs to the nearest `ButtonSelectionMutex` on
/// or above its object. A derived element calls the base of whatever it overrides.
class RaycastableSelectableElement : public Component {
 public:
  enum class RaycastableSelectableStyle {
    isDeselectableRegion,  ///< The highlight of the element above it; it never registers.
    hasDeselectableRegion,
    hasNoChildDeselectableRegions,
  };

  RaycastableSelectableStyle raycastableStyle =
      RaycastableSelectableStyle::hasNoChildDeselectableRegions;
  /// Makes it a plain element whatever is above or below it.
  bool forceHasNoChildDeselectableRegions = false;
  Ref<SceneObject> selectableRegionParent;
  /// Shown only while the element is selected.
  Ref<SceneObject> selectableChild;
  bool interactable = true;

  bool isSelected = false;
  bool buttonInputDisabled = false;
  Ref<ButtonSelectionMutex> buttonMutex;
  Ref<Button> button;
  /// What the button's navigation becomes when its input is switched off, and on.
  Navigation noNav = Navigation::None;
  Navigation autoNav = Navigation::Automatic;

  /// Finds the owner and registers with it, the first time.
  void InitButtonMutex();

  virtual void HandleCellDeselected();
  virtual void HandleCellSelected();
  virtual void DisableButtonInput() { SetButtonInput(false); }
  virtual void EnableButtonInput() { SetButtonInput(true); }

 protected:
  /// May run twice: an element runs it early for its region.
  void OnCreate() override;
  void OnFirstFrame() override { InitButtonMutex(); }

 private:
  void Classify();
  void ShowSelected(bool selected);
  void SetButtonInput(bool on);

  bool inited = false;
  bool hasInitedButtonMutex = false;
};

}  // namespace tolm
