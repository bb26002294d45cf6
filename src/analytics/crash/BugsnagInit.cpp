/*
 * Configures the crash reporter from the one component that wins the singleton slot, taking the
 * key and limits from its fields and the release stage from the build.
 */
#include "analytics/crash/BugsnagInit.h"

#include <array>

#include "platform/engine/core/Service.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/host/BuildConfig.h"

namespace tolm {

void BugsnagInit::OnCreate() {
  if (!BecomeSingleton(instance, *this)) return;
  if (DaydreamApiKey.empty()) {
    // Takes away the whole owning object, not just this component.
    Owner().Destroy();
  } else {
    ConfigureBugsnag(DaydreamApiKey, getBuildType());
  }
}

// The application id is compared first, so that id means TESTING even on the "production" channel.
// A missing build config or an unknown channel also gives TESTING.
BugsnagInit::BuildType BugsnagInit::getBuildType() {
  const BuildConfig* build = Service<BuildConfig>::Find();
  if (!build || build->APPLICATION_ID == "com.kavrin.testing01") return BuildType::TESTING;
  if (build->BUGSNAG_CHANNEL == "development") return BuildType::DEVELOP;
  return build->BUGSNAG_CHANNEL == "production" ? BuildType::RELEASE : BuildType::TESTING;
}

void BugsnagInit::ConfigureBugsnag(const std::string& apiKey, BuildType type) const {
  Bugsnag& reporter = Service<Bugsnag>::Get();
  reporter.start(apiKey);
  reporter.setNotifyReleaseStages(notifyReleaseStages);
  SetConfigurationReleaseStage(type);
  reporter.setAutoCaptureSessions(trackAppSessions);
  reporter.setAutoNotify(autoNotify);
  reporter.setUniqueLogsTimePeriod(UniqueLogsPerSecond);
  reporter.setMaximumBreadcrumbs(MaximumBreadcrumbs);
  reporter.setNotifyLevel(NotifyLevel);
}

void BugsnagInit::SetConfigurationReleaseStage(BuildType type) {
  constexpr std::array kStages{"testing", "development", "production"};
  // The enum value is the index, so kStages must keep the order of BuildType: RELEASE is 2 and
  // gives "production".
  Service<Bugsnag>::Get().setReleaseStage(kStages.at(static_cast<std::size_t>(type)));
}

}  // namespace tolm
