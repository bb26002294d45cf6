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
  if (settingsPanel) settingsPanel->SetAsMainCanvas();
  // Unlike a film's page, it has no role to hand back: once the role is claimed, the grid refuses
  // only under a dialog, and the toolbar takes no pointer then.
  CanvasBasedGrid::Instance->MoveToPanelOrGridState(CanvasBasedGrid::kSettingsPanel);
}

}  // namespace tolm
