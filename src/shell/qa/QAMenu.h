#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/Toggle.h"
#include "shell/qa/BaseMenu.h"

namespace tolm {

/// The side menu of QA builds: it edits the QA settings, and forces the update dialogs.
class QAMenu : public BaseMenu {
 public:
  /// Each on an object named after its environment: "DEV", "STAGING" or "PROD".
  std::vector<Ref<Toggle>> EnvTogglesArr;
  Ref<Toggle> AllowUnlistedToggle, FPSToggle;
  /// Each carries a `Button` and an `InputHandler`.
  Ref<SceneObject> PartnerIdInput, WatermarkInput, CountryCodeInput;
  Ref<Button> ApplyButton, MandatoryUpdateButton, OptionalUpdateButton;

  void Open() override;
  void Close() override;

  void Initialize() { InitMenuItems(); }
  void InitMenuItems();
  void EnvToggleListener(const Toggle& change);
  void UnlistedContentToggleListener(const Toggle& change) const;

  /// Stores what the menu shows, and restarts the app.
  void Apply() const;
  void TriggerMandatoryUpdate();
  void TriggerOptionalUpdate();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(InitWhenReady()); }
  Routine InitWhenReady();

  /// Empty until one is chosen here.
  std::string EnvActive;
};

}  // namespace tolm
