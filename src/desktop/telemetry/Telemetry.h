#pragma once

#include <string>

namespace tolm {

struct TelemetrySettings {
  /// Base addresses; empty means the service's public one.
  std::string mixpanelEndpoint;
  std::string firebaseEndpoint;
  std::string googleAnalyticsEndpoint;
  std::string bugsnagEndpoint;

  std::string firebaseAppId;
  std::string firebaseApiSecret;
  int flushInterval = 60;

  bool hasAnalyticsKey = false;
  std::string country;
};

/// Provides the consent plug-in and the four reporting services over one outbox. The HTTP client
/// must have been provided before. None of them sends anything until the app starts it.
void ProvideTelemetry(const TelemetrySettings& settings);

}  // namespace tolm
