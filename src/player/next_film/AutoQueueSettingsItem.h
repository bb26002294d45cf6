#pragma once

#include "home/settings/SettingsOptionDefine.h"
#include "platform/engine/io/PreferenceStore.h"
#include "shell/text/LanguageManager.h"

namespace tolm {

/// Whether the next film is offered. While the option is not shown, it is always on.
class AutoQueueSettingsItem : public SettingsOptionDefine {
 public:
  static constexpr const char* TITLE_KEY = "AUTO_QUEUE_TITLE";
  static constexpr const char* PREFS_KEY = "AUTO_QUEUE";

  std::string GetAnalyticsName() const override { return "autoQueue"; }
  std::string GetTitle() const override { return LanguageManager::GetString(TITLE_KEY); }
  bool GetValue() const override {
    return !ShouldShow() || Preferences().GetInt(PREFS_KEY, 1) == 1;
  }
  void SetValue(bool value) override {
    if (ShouldShow()) Preferences().SetInt(PREFS_KEY, value ? 1 : 0);
  }
  bool ShouldShow() const override { return false; }

  static bool GetDefaultValueBasedOnPlatform() { return true; }
};

}  // namespace tolm
