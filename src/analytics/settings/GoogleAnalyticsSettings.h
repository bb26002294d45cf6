#pragma once

#include "analytics/settings/CreskLogLevel.h"
#include "platform/host/GoogleAnalyticsV4.h"

namespace tolm {

/// The settings in the terms of Google Analytics.
class GoogleAnalyticsSettings {
 public:
  static GoogleAnalyticsV4& SetupGoogleAnalytics(GoogleAnalyticsV4& googleAnalytics);
  static GoogleAnalyticsV4::DebugMode getLogLevel(CreskLogLevel level);
};

}  // namespace tolm
