#include "home/settings/SettingsPanelOpenButton.h"

#include "analytics/core/CreskAPI.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/settings/SettingsManager.h"

namespace tolm {

void SettingsPanelOpenButton::OnFirstFrame() {
  activeSetting = !SettingsManager::Instance->ShownOptions().empty();
  if (!activeSetting) Owner().Destroy();
}

void SettingsPanelOpenButton::OnClick() const {
  CreskAPI::analytics().AppEvent("settingsButtonClicked");
  if (settingsPanel) settingsPanel->RequestOpen(CanvasBasedGrid::kSettingsPanel);
}

}  // namespace tolm
