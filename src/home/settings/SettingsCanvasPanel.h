#pragma once

#include <vector>

#include "home/detail/CanvasBasedPanel.h"
#include "home/settings/SettingsItemToggle.h"

namespace tolm {

/// The panel with a row for each setting. With none to show, it removes itself.
class SettingsCanvasPanel : public CanvasBasedPanel {
 public:
  static Ref<SettingsCanvasPanel> instance() { return _instance; }

  Ref<SceneObject> contentHolder;  ///< Empty means the panel's own object.
  ObjectTemplate rowTemplate;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void UpdateTweenPosition(float) override {}
  void OpenPanel(bool recenter) override;
  void ClosePanel() override;

  void AddRow(SettingsOptionDefine& option);

  static inline Ref<SettingsCanvasPanel> _instance;

  std::vector<Ref<SettingsItemToggle>> settingsList;
};

}  // namespace tolm
