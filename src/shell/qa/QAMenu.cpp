/*
 * Fills the menu's controls from EnvironmentManager and hands the edited values back to it.
 * InitWhenReady delays the filling until the settings have been read; from then on the listeners
 * track changes and Apply gathers the rest straight from the controls. Open and Close add a state
 * change to the base menu's slide.
 */
#include "shell/qa/QAMenu.h"

#include "home/search/VRKeyboard.h"
#include "platform/engine/core/Log.h"
#include "shell/flow/StateController.h"
#include "shell/qa/EnvironmentManager.h"
#include "shell/qa/InputHandler.h"
#include "shell/qa/QAVisibilityManager.h"
#include "shell/version/AppVersionChecker.h"

namespace tolm {
namespace {

InputHandler& Field(const Ref<SceneObject>& object) { return object->Require<InputHandler>(); }

}  // namespace

void QAMenu::OnCreate() {
  if (QAVisibilityManager::isQABuild()) {
    BaseMenu::OnCreate();
  } else {
    // The base setup is skipped here, so the close button gets no subscription.
    Owner().Destroy();
  }
}

// EnvironmentManager sets its Instance on its own first frame, which may come after this one.
// InitMenuItems dereferences it, so this checks once a frame until it is there.
Routine QAMenu::InitWhenReady() {
  while (!EnvironmentManager::Instance) co_await NextFrame();
  InitMenuItems();
  co_await NextFrame();
}

void QAMenu::Open() {
  BaseMenu::Open();
  StateController::instance->SetState(StateController::eState::QA_MENU);
}

void QAMenu::Close() {
  // The keyboard's state lies on top of the menu's, and would be the one to end.
  if (const auto& keyboard = VRKeyboard::Instance; keyboard && keyboard->isOpen) keyboard->Close();
  BaseMenu::Close();
  StateController::instance->onSceneFinished();
}

void QAMenu::InitMenuItems() {
  const EnvironmentManager& settings = *EnvironmentManager::Instance;
  for (const Ref<Toggle>& toggle : EnvTogglesArr) {
    // An empty ActiveEnvironment equals no name, so every toggle goes off. On the first run
    // nothing is subscribed yet, so EnvActive stays empty and Apply keeps the stored environment
    // unless the user picks one.
    toggle->SetIsOn(toggle->Owner().name == settings.ActiveEnvironment());
    toggle->onValueChanged.Subscribe(this, [this, toggle] { EnvToggleListener(*toggle); });
  }
  AllowUnlistedToggle->SetIsOn(settings.ShowUnlistedContent);
  FPSToggle->SetIsOn(settings.FPS_ENABLE());
  AllowUnlistedToggle->onValueChanged.Subscribe(
      this, [this] { UnlistedContentToggleListener(*AllowUnlistedToggle); });
  // Called by hand because the toggle was set before its listener was subscribed; the two
  // dependent fields would otherwise not follow the loaded value.
  UnlistedContentToggleListener(*AllowUnlistedToggle);

  Field(PartnerIdInput).SetText(settings.PartnerId());
  Field(WatermarkInput).SetText(settings.Watermark());
  Field(CountryCodeInput).SetText(settings.CountryCode());
  CountryCodeInput->Require<Button>().interactable = true;

  ApplyButton->onClick.Subscribe(this, &QAMenu::Apply);
  MandatoryUpdateButton->onClick.Subscribe(this, &QAMenu::TriggerMandatoryUpdate);
  OptionalUpdateButton->onClick.Subscribe(this, &QAMenu::TriggerOptionalUpdate);
  MandatoryUpdateButton->interactable = OptionalUpdateButton->interactable = true;
}

void QAMenu::EnvToggleListener(const Toggle& change) {
  // A toggle that goes off is ignored, so moving from DEV to STAGING records only STAGING.
  if (!change.IsOn() || change.Owner().name == EnvActive) return;
  EnvActive = change.Owner().name;
  Log::Info("QAMenu : Active Environment == " + EnvActive);
}

void QAMenu::UnlistedContentToggleListener(const Toggle& change) const {
  // Only the buttons are switched. The texts remain, and Apply stores them even while unlisted
  // content is off.
  PartnerIdInput->Require<Button>().interactable = change.IsOn();
  WatermarkInput->Require<Button>().interactable = change.IsOn();
}

void QAMenu::Apply() const {
  Log::Info("QAMenu : Apply");
  EnvironmentManager::Apply(EnvActive, AllowUnlistedToggle->IsOn(), Field(PartnerIdInput).Text(),
                            Field(WatermarkInput).Text(), Field(CountryCodeInput).Text(),
                            FPSToggle->IsOn());
}

void QAMenu::TriggerMandatoryUpdate() {
  Log::Info("QAMenu : TriggerMandatoryUpdate");
  Start(AppVersionChecker::TriggerMandatoryUpdate(*this));
}

void QAMenu::TriggerOptionalUpdate() {
  Log::Info("QAMenu : TriggerOptionalUpdate");
  Start(AppVersionChecker::TriggerOptionalUpdate(*this));
}

}  // namespace tolm
