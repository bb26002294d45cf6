#include "home/settings/SettingsOptionDefine.h"

#include <fmt/format.h>

#include "analytics/core/CreskAPI.h"
#include "catalogue/downloads/Downloader.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

void SettingsOptionDefine::ChangeValue(bool value) {
  SetValue(value);
  OnValueChange.Raise(value);
}

void SettingsOptionDefine::SendAnalyticsButtonHit(bool value) const {
  CreskAPI::analytics().AppEvent(
      fmt::format("{0}{1}ButtonClicked", GetAnalyticsName(), value ? "Yes" : "No"));
}

std::string WifiSettingsItem::GetTitle() const { return LanguageManager::GetString(TITLE_KEY); }
bool WifiSettingsItem::GetValue() const { return Downloader::GetWiFiOnly(); }
void WifiSettingsItem::SetValue(bool value) { Downloader::SetWiFiOnly(value); }

}  // namespace tolm
