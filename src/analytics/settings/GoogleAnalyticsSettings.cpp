#include "analytics/settings/GoogleAnalyticsSettings.h"

#include <algorithm>

#include "analytics/settings/CreskSettings.h"
#include "platform/engine/core/Application.h"

namespace tolm {

GoogleAnalyticsV4& GoogleAnalyticsSettings::SetupGoogleAnalytics(
    GoogleAnalyticsV4& googleAnalytics) {
  googleAnalytics.androidTrackingCode = CreskSettings::AndroidTrackingCode();
  googleAnalytics.IOSTrackingCode = CreskSettings::IOSTrackingCode();
  googleAnalytics.otherTrackingCode = CreskSettings::OtherTrackingCode();
  googleAnalytics.productName = CreskSettings::AppName();
  googleAnalytics.bundleIdentifier = CreskSettings::AppId();
  googleAnalytics.bundleVersion = Application::Info().version;
  googleAnalytics.logLevel = getLogLevel(CreskSettings::LogLevel());
  googleAnalytics.anonymizeIP = CreskSettings::AnonymizeIP();
  googleAnalytics.sendLaunchEvent = true;
  googleAnalytics.dryRun = CreskSettings::DebugMode();
  googleAnalytics.dispatchPeriod = CreskSettings::FlushInterval();
  return googleAnalytics;
}

GoogleAnalyticsV4::DebugMode GoogleAnalyticsSettings::getLogLevel(CreskLogLevel level) {
  // The scales agree as far as DEBUG, which is VERBOSE.
  return static_cast<GoogleAnalyticsV4::DebugMode>(
      std::min(KnownOrWarning(level), CreskLogLevel::DEBUG));
}

}  // namespace tolm
