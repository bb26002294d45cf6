/*
 * Describes the Wi-Fi setting to the settings panel, which lists it unconditionally.
 */
#pragma once

#include "home/settings/SettingsOptionDefine.h"

namespace tolm {

/// Whether downloads wait for Wi-Fi.
class WifiSettingsItem : public SettingsOptionDefine {
 public:
  static constexpr const char* TITLE_KEY = "DOWNLOAD_OVER_WIFI_ONLY_TITLE";

  // Becomes the start of the event name, so changing it splits the recorded counts.
  std::string GetAnalyticsName() const override { return "downloadOverWifiOnly"; }
  std::string GetTitle() const override;
  bool GetValue() const override;
  void SetValue(bool value) override;
  bool ShouldShow() const override { return true; }
};

}  // namespace tolm
