/*
 * Configures the Mixpanel SDK and builds the properties that events are sent with. Init installs
 * the adapter, then InitMixpanel checks the tokens, copies the settings into the SDK, starts it
 * and registers the device facts. If the check fails, tracking is switched off and the SDK is not
 * started.
 */
#include "analytics/services/MixpanelService.h"

#include <algorithm>

#include "analytics/services/DeviceFacts.h"
#include "analytics/settings/CreskLogger.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/host/SystemInfo.h"

namespace tolm {

MixpanelService& MixpanelService::instance() {
  static MixpanelService service;
  return service;
}

void MixpanelService::Init() {
  if (AdapterEventManager::Install<MixpanelEventManager>(adapterObject, "Mixpanel")) InitMixpanel();
}

void MixpanelService::InitMixpanel() {
  Mixpanel& sdk = Service<Mixpanel>::Get();
  const MixpanelSettings settings;
  if (!ValidToken(settings)) {
    sdk.tracking_enabled = false;
    CreskLogger::LogWarning("Mixpanel is Disabled");
    return;
  }
  // Debug mode takes the debug token even when a production token is set; without a production
  // token the debug token is used in any mode.
  const bool useDebugToken = CreskSettings::DebugMode() || settings.token.empty();
  sdk.token = useDebugToken ? settings.debugToken : settings.token;
  sdk.debugToken = settings.debugToken;
  sdk.trackInEditor = settings.trackInEditor;
  sdk.minLogLevel = settings.minLogLevel;
  sdk.flushInterval = settings.flushInterval;
  sdk.Start();
  for (DeviceFact& fact : DeviceFacts()) {
    // Every report carries these, so a long text is cut short.
    if (auto* text = std::get_if<std::string>(&fact.value)) *text = Truncate(*text, 128);
    sdk.Register(fact.mixpanelName, fact.value);
  }
}

std::string MixpanelService::Truncate(std::string_view value, int maxLength) {
  // A negative length counts as 0 instead of wrapping to a huge size.
  return tolm::Truncate(value, static_cast<std::size_t>(std::max(maxLength, 0)));
}

bool MixpanelService::ValidToken(const MixpanelSettings& mixpanelSettings) {
  if (!mixpanelSettings.isValid()) {
    CreskLogger::LogWarning(
        "Mixpanel tokens not set. Please add tokens in Kavrin API Analytics Settings");
    return false;
  }
  // Tracking in the editor needs the debug token even if a production token exists.
  if (mixpanelSettings.trackInEditor && mixpanelSettings.debugToken.empty()) {
    CreskLogger::LogWarning(
        "Mixpanel Debug Token not set for editor tracking. Please add Debug Token in Kavrin API "
        "Analytics Settings");
    return false;
  }
  if (mixpanelSettings.token.empty()) {
    CreskLogger::LogWarning("No Mixpanel Production token specified. Using the Debug Token");
  }
  return true;
}

Mixpanel::Properties MixpanelService::ParseAppParams(const EventParam& ep) {
  Mixpanel::Properties properties;
  // The loop below takes only texts and ints, so a float timecode is fetched by name. For a
  // missing key get_if receives null and gives null.
  if (const auto* time = std::get_if<float>(ep.Find("appTimecode")))
    properties["appTimecode"] = *time;
  for (const auto& [key, value] : ep) {
    if (const auto* text = std::get_if<std::string>(&value)) properties[key] = *text;
    if (const auto* number = std::get_if<int>(&value)) properties[key] = *number;
  }
  const SystemInfo::Battery battery = Service<SystemInfo>::Get().GetBattery();
  // Set last, so these replace event values with the same keys.
  properties["batteryLevel"] = battery.level;
  properties["batteryStatus"] = battery.status;
  return properties;
}

void MixpanelService::ResetUserId() { Service<Mixpanel>::Get().Unregister("Kavrin userId"); }

}  // namespace tolm
