#pragma once

#include "home/settings/SettingsCanvasPanel.h"

namespace tolm {

/// Opens the settings. With none to show, it removes itself.
class SettingsPanelOpenButton : public Component {
 public:
  Ref<SettingsCanvasPanel> settingsPanel;
  bool activeSetting = false;  ///< At least one setting is shown; known from the first frame.

  void OnClick() const;

 private:
  void OnFirstFrame() override;
};

}  // namespace tolm
