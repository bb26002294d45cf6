#pragma once

#include <string>

#include "platform/host/ContentManager.h"
#include "shell/widgets/SelectableCustomButton.h"

namespace tolm {

/// Three buttons that each load an environment's catalogue at once. The one in use is green.
class EnvironmentSwitcher : public Component {
 public:
  Ref<SelectableCustomButton> DevButton, StagingButton, ReleaseButton;

  // For the scene to bind to the buttons.
  void DevClicked() const { RestartIn(CMSInterface::DEVELOPMENT); }
  void StagingClicked() const { RestartIn(CMSInterface::STAGING); }
  void ReleaseClicked() const { RestartIn(CMSInterface::RELEASE); }

  /// Only stores the environment of that name, such as "STAGING". Throws for a name that is no
  /// environment's.
  static void SwitchToEnvironment(const std::string& envStr);

 private:
  void OnFirstFrame() override;
  static void RestartIn(CMSInterface environment);

  std::string env;  ///< The catalogue's address.
};

}  // namespace tolm
