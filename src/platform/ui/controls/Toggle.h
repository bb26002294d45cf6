#pragma once

#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/controls/Selectable.h"

namespace tolm {

/// A control that each click switches on or off.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Ref<Graphic> checkmark;  ///< Enabled while the toggle is on.
  SceneEvent<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEvent&) override { Flip(); }
  void OnSubmit(UiEvent&) override { Flip(); }

 private:
  void OnCreate() override { SetIsOnWithoutNotify(isOn); }
  void Flip();

  bool isOn = false;
};

}  // namespace tolm
