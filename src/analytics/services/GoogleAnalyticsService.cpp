/*
 * Sets up Google Analytics and holds what its event handlers share: the enabled flag, the
 * conversion of events to texts and the sending of timings. Init installs the adapter, then InitGA
 * starts the plug-in if a tracking code is set. Without one the flag stays false and the handlers
 * drop their events.
 */
#include "analytics/services/GoogleAnalyticsService.h"

#include <cmath>

#include "analytics/settings/CreskLogger.h"
#include "analytics/settings/CreskSettings.h"
#include "analytics/settings/GoogleAnalyticsSettings.h"
#include "platform/engine/core/Service.h"

namespace tolm {

GoogleAnalyticsService& GoogleAnalyticsService::instance() {
  static GoogleAnalyticsService service;
  return service;
}

void GoogleAnalyticsService::Init() {
  if (AdapterEventManager::Install<GoogleAnalyticsEventManager>(adapterObject, "GoogleAnalytics")) {
    InitGA();
  }
}

void GoogleAnalyticsService::InitGA() {
  if (!ValidTrackingCode()) {
    CreskLogger::LogWarning(
        "No Google Analytics tracking code specified. Google Analytics Disabled.");
    return;
  }
  GoogleAnalyticsSettings::SetupGoogleAnalytics(Service<GoogleAnalyticsV4>::Get()).Start();
  // Set only after Start has returned, so no handler logs to a plug-in that has not been started.
  analyticsEnabled = true;
}

bool GoogleAnalyticsService::ValidTrackingCode() {
  // One code for any of the platforms is enough.
  return !CreskSettings::AndroidTrackingCode().empty() ||
         !CreskSettings::IOSTrackingCode().empty() || !CreskSettings::OtherTrackingCode().empty();
}

TextMap GoogleAnalyticsService::ParseEventParams(const EventParam& ep) {
  TextMap texts;
  for (const auto& [key, value] : ep) {
    // Flags, floats and doubles are left out, so handlers find no entry for them.
    if (std::holds_alternative<std::string>(value) || std::holds_alternative<int>(value)) {
      texts[key] = ToText(value);
    }
  }
  return texts;
}

void GoogleAnalyticsService::LogTiming(const std::string& category, const std::string& eventName,
                                       float interval, const std::string& label) const {
  if (!analyticsEnabled) return;
  if (interval <= 0) {
    CreskLogger::Log("Invalid Timing Entry. Likely EndTimer was called before StartTimer");
    return;
  }
  Service<GoogleAnalyticsV4>::Get().LogTiming(
      {category, std::llrint(interval * 1000), eventName, label});
}

}  // namespace tolm
