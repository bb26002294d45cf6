/*
 * Shows a setting on a pair of opposite toggles; a press goes to the setting, whose change event
 * then moves the toggles.
 */
#include "home/settings/SettingsItemToggle.h"

#include "shell/widgets/SelectableCustomButton.h"

namespace tolm {

void SettingsItemToggle::AttachSettingsOptionDefine(SettingsOptionDefine& option) {
  setting = option;
  option.OnValueChange.Subscribe(this, &SettingsItemToggle::SetToggleState);
  // The event reports only later changes, so the current value is shown by hand.
  SetToggleState(GetValue());
}

void SettingsItemToggle::SetToggleState(bool value) const {
  YesButton->Owner().Require<ToggleSelectableCustomButton>().SetToggle(value);
  NoButton->Owner().Require<ToggleSelectableCustomButton>().SetToggle(!value);
}

void SettingsItemToggle::SetValue(bool value) const {
  setting->Value(value);
  setting->SendAnalyticsButtonHit(value);
}

}  // namespace tolm
