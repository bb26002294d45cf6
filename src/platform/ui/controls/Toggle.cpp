/*
 * Keeps an on/off state and its checkmark in step; SetIsOn tells listeners after both are set, and
 * not at all when the state stays the same.
 */
#include "platform/ui/controls/Toggle.h"

namespace tolm {

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  if (checkmark) checkmark->SetEnabled(value);
}

void Toggle::Flip() {
  if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace tolm
