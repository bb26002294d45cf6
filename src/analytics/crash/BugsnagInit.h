#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/host/Bugsnag.h"

namespace tolm {

/// Starts the crash reporter, when it has a key.
class BugsnagInit : public Component {
 public:
  enum class BuildType { TESTING, DEVELOP, RELEASE };

  static inline Ref<BugsnagInit> instance;

  std::string DaydreamApiKey;
  bool autoNotify = true;
  bool trackAppSessions = false;
  std::vector<std::string> notifyReleaseStages{"testing", "development", "production"};
  LogKind NotifyLevel = LogKind::Exception;
  int MaximumBreadcrumbs = 25;
  int UniqueLogsPerSecond = 5;  ///< The seconds in which a repeated fault is reported once.

  static BuildType getBuildType();

 private:
  void OnCreate() override;
  void ConfigureBugsnag(const std::string& apiKey, BuildType type) const;
  static void SetConfigurationReleaseStage(BuildType type);
};

}  // namespace tolm
