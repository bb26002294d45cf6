/*
 * Tints the button of the environment that the loaded catalogue came from, and changes environment
 * on a click. The tint is derived from the loader's address, not from the stored preference. A
 * click goes through RestartIn, which stores the choice and resets the flow, whereas
 * SwitchToEnvironment stores without a reset.
 */
#include "shell/qa/EnvironmentSwitcher.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "shell/flow/StateController.h"
#include "shell/qa/Environments.h"

namespace tolm {

void EnvironmentSwitcher::OnFirstFrame() {
  env = KavrinContentLoader::Instance->GetLoadingUrl();
  const auto active = EnvironmentOf(env);
  // An address that contains no configured domain leaves all three buttons untinted.
  if (!active) return;
  SelectableCustomButton& button = active == CMSInterface::DEVELOPMENT ? *DevButton
                                   : active == CMSInterface::STAGING   ? *StagingButton
                                                                       : *ReleaseButton;
  button.nonHoverTintColor = {0, 1, 0, 1};
  button.TweenColorUpdate(0);
}

void EnvironmentSwitcher::SwitchToEnvironment(const std::string& envStr) {
  const auto environment = CMSInterfaceNamed(envStr);
  if (!environment) {
    throw std::invalid_argument(fmt::format("no environment is called \"{}\"; name one of {}",
                                            envStr, fmt::join(kCMSInterfaceNames, ", ")));
  }
  Service<ContentManager>::Get().setCMSEnvironmentPref(*environment);
}

void EnvironmentSwitcher::RestartIn(CMSInterface environment) {
  // Stored before the reset, so that the flow starts over with the new choice in place.
  Service<ContentManager>::Get().setCMSEnvironmentPref(environment);
  StateController::instance->reset();
}

}  // namespace tolm
