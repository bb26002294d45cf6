#pragma once

#include "home/settings/SettingsCanvasPanel.h"

namespace tolm {

/// Opens the settings. With none to show, it removes itself.
class SettingsPanelOpenButton : public Component {
 public:
  Ref<SettingsCanvasPanel> settingsPanel;

  void OnClick() const;

 private:
  void OnFirstFrame() override;
};

}  // namespace tolm
