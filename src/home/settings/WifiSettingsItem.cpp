/*
 * Keeps no copy of the setting: reads and writes go straight to the downloader, which therefore
 * cannot disagree with the row.
 */
#include "home/settings/WifiSettingsItem.h"

#include "catalogue/downloads/Downloader.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

std::string WifiSettingsItem::GetTitle() const { return LanguageManager::GetString(TITLE_KEY); }
bool WifiSettingsItem::GetValue() const { return Downloader::GetWiFiOnly(); }
void WifiSettingsItem::SetValue(bool value) { Downloader::SetWiFiOnly(value); }

}  // namespace tolm
