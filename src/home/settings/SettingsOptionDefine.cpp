/*
 * Stores a value before announcing it, so a listener that reads the setting back gets the new one.
 */
#include "home/settings/SettingsOptionDefine.h"

#include <fmt/format.h>

#include "analytics/core/CreskAPI.h"

namespace tolm {

void SettingsOptionDefine::Value(bool value) {
  SetValue(value);
  OnValueChange.Raise(value);
}

void SettingsOptionDefine::SendAnalyticsButtonHit(bool value) const {
  // With "downloadOverWifiOnly" and true this sends "downloadOverWifiOnlyYesButtonClicked".
  CreskAPI::analytics().AppEvent(
      fmt::format("{0}{1}ButtonClicked", GetAnalyticsName(), value ? "Yes" : "No"));
}

}  // namespace tolm
