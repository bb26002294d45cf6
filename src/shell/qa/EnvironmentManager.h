#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Reads and stores the QA settings.
class EnvironmentManager : public Component {
 public:
  /// Set on its first frame, when the settings below have been read.
  static inline Ref<EnvironmentManager> Instance;

  /// "DEV", "STAGING" or "PROD"; empty until one has been stored.
  std::optional<std::string> ActiveEnvironment;
  bool ShowUnlistedContent = false;
  std::string CountryCode;
  std::string PartnerId;
  std::string Watermark;
  bool FPS_ENABLE = false;

  void LoadConfig();
  /// Stores the settings and restarts the app. An unknown environment leaves the stored one alone.
  static void Apply(const std::string& environment, bool showUnlisted, const std::string& partnerId,
                    const std::string& watermark, const std::string& countryCode, bool fpsToggle);

 private:
  void OnFirstFrame() override;
};

}  // namespace tolm
