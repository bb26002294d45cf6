#pragma once

#include "analytics/settings/CreskSettings.h"
#include "platform/host/Mixpanel.h"

namespace tolm {

/// The settings as they stand when it is made, in Mixpanel's terms.
struct MixpanelSettings {
  bool trackInEditor = CreskSettings::TrackInEditor();
  std::string debugToken = CreskSettings::MixpanelDebugToken();
  std::string token = CreskSettings::MixpanelToken();
  Mixpanel::LogLevel minLogLevel = getLogLevel(CreskSettings::LogLevel());
  int flushInterval = CreskSettings::FlushInterval();

  bool isValid() const { return !token.empty() || !debugToken.empty(); }

  static Mixpanel::LogLevel getLogLevel(CreskLogLevel logLevel) {
    // The two scales run in opposite directions.
    return static_cast<Mixpanel::LogLevel>(4 - static_cast<int>(KnownOrWarning(logLevel)));
  }
};

}  // namespace tolm
