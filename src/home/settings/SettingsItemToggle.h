#pragma once

#include "home/settings/SettingsOptionDefine.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/ButtonMiddleman.h"

namespace tolm {

/// One row of the settings panel: a title, Yes and No.
class SettingsItemToggle : public Component {
 public:
  Ref<ButtonMiddleman> YesButton;
  Ref<ButtonMiddleman> NoButton;
  Ref<Text> title;

  void AttachSettingsOptionDefine(SettingsOptionDefine& option);
  void SetToggleState(bool value) const;
  void SetValue(bool value) const;
  bool GetValue() const { return setting->GetValue(); }

 private:
  Ref<SettingsOptionDefine> setting;
};

}  // namespace tolm
