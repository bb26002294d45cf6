#pragma once

#include <string>

namespace tolm {

/// The staging switch of debug builds, which forces the catalogue to its STAGING source.
class AndroidStagingManager {
 public:
  static constexpr const char* KEY_PREFS = "tolmPrefs";

  /// Set for good once the switch has been changed in this run.
  static inline bool refreshedCache = false;

  /// The stored switch.
  static bool Staging();
  static bool loadDebug();

  static bool GetPrefsBoolean(const std::string& key, bool defVal);
  static void PutPrefsBoolean(const std::string& key, bool val);
};

}  // namespace tolm
