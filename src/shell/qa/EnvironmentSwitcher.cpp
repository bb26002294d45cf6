#include "shell/qa/EnvironmentSwitcher.h"

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "shell/flow/StateController.h"
#include "shell/qa/Environments.h"

namespace tolm {

void EnvironmentSwitcher::OnFirstFrame() {
  env = KavrinContentLoader::Instance->GetLoadingUrl();
  const auto active = EnvironmentOf(env);
  if (!active) return;
  SelectableCustomButton& button = active == CMSInterface::DEVELOPMENT ? *DevButton
                                   : active == CMSInterface::STAGING   ? *StagingButton
                                                                       : *ReleaseButton;
  button.nonHoverTintColor = {0, 1, 0, 1};
  button.TweenColorUpdate(0);
}

void EnvironmentSwitcher::SwitchToEnvironment(CMSInterface environment) {
  Service<ContentManager>::Get().setCMSEnvironmentPref(environment);
}

void EnvironmentSwitcher::RestartIn(CMSInterface environment) {
  SwitchToEnvironment(environment);
  StateController::instance->reset();
}

}  // namespace tolm
